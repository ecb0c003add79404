#pragma once
// The library's combo box; setCustomStyle gives it the library's own look.

#include "KtGuiWidgetExport.h"

#include <QComboBox>

class KTGUIWIDGET_EXPORT KtComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KtComboBox(QWidget* parent = nullptr);

    // Replaces the style sheet with the library's combo-box style sheet (finger-sized list rows).
    void setCustomStyle();
};
