#pragma once
// The shared captions of the library's dialogs (standard buttons, print-preview title). They hold
// the source texts from load time; the board program assigns them again once its translators are
// installed, and every dialog built afterwards reads the translated texts.

#include "KtGuiWidgetExport.h"

#include <QString>

class KTGUIWIDGET_EXPORT KtMultiGuiLanguage
{
public:
    KtMultiGuiLanguage() = delete;

    // Translates every caption again from its source text in the context "QObject".
    static void retranslate();

    static QString m_Yes;
    static QString m_OK;
    static QString m_Cancel;
    static QString m_No;
    static QString m_SaveAs;
    static QString m_PrintPreView;  // "PreView" kept: the caption is the system's own text
};
