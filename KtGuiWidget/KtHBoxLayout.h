#pragma once
// A horizontal box layout whose margins and spacing are given in design pixels.

#include "KtGuiWidgetExport.h"

#include <QHBoxLayout>

class KTGUIWIDGET_EXPORT KtHBoxLayout : public QHBoxLayout
{
    Q_OBJECT

public:
    KtHBoxLayout();
    explicit KtHBoxLayout(QWidget* parent);

    void set4KContentsMargins(int left, int top, int right, int bottom);
    void set4KSpacing(int spacing);
    void add4KSpacing(int spacing);
};
