#pragma once
// The library's radio button: its own class name and meta-object for the board program's style sheets.

#include "KtGuiWidgetExport.h"

#include <QRadioButton>

class KTGUIWIDGET_EXPORT KtRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit KtRadioButton(QWidget* parent = nullptr);
    explicit KtRadioButton(const QString& text, QWidget* parent = nullptr);
};
