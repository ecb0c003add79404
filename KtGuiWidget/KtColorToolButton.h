#pragma once
// A tool button showing a colour swatch inside a rounded border of the same colour.

#include "KtGuiWidgetExport.h"

#include <QToolButton>

class KTGUIWIDGET_EXPORT KtColorToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KtColorToolButton(QWidget* parent = nullptr);
    // A swatch of `size` (screen pixels, not scaled) in a button 4 pixels larger; never takes focus.
    KtColorToolButton(QColor color, QSize size, QWidget* parent = nullptr);
};
