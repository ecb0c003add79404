#pragma once
// A grid layout whose margins and spacing are given in design pixels.

#include "KtGuiWidgetExport.h"

#include <QGridLayout>

class KTGUIWIDGET_EXPORT KtGridLayout : public QGridLayout
{
    Q_OBJECT

public:
    KtGridLayout();
    explicit KtGridLayout(QWidget* parent);

    void set4KContentsMargins(int left, int top, int right, int bottom);
    // Both directions by the height factor.
    void set4KSpacing(int spacing);
};
