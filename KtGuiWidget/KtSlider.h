#pragma once
// The library's slider, with a scaled horizontal look of its own (setCustomStyle).

#include "KtGuiWidgetExport.h"

#include <QSlider>

class KTGUIWIDGET_EXPORT KtSlider : public QSlider
{
    Q_OBJECT

public:
    explicit KtSlider(QWidget* parent = nullptr);
    explicit KtSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Replaces the whole style sheet with the scaled horizontal look. `reversed` (right-to-left
    // layouts) draws the part between the handle and the maximum end blue instead of grey.
    void setCustomStyle(bool reversed);
    void set4KFixedSize(int w, int h);
};
