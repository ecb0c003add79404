#pragma once
// The library's check box: its own class name and meta-object, for the board program's
// subclasses and style sheets.

#include "KtGuiWidgetExport.h"

#include <QCheckBox>

class KTGUIWIDGET_EXPORT KtCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit KtCheckBox(QWidget* parent = nullptr);
    explicit KtCheckBox(const QString& text, QWidget* parent = nullptr);
};
