#pragma once
// The library's progress bar; setCustomStyle gives it the library's own look.

#include "KtGuiWidgetExport.h"

#include <QProgressBar>

class KTGUIWIDGET_EXPORT KtProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit KtProgressBar(QWidget* parent = nullptr);

    // Replaces the style sheet with the library's progress-bar style sheet.
    void setCustomStyle();
};
