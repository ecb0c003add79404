#pragma once
// A vertical box layout whose margins and spacing are given in design pixels.

#include "KtGuiWidgetExport.h"

#include <QVBoxLayout>

class KTGUIWIDGET_EXPORT KtVBoxLayout : public QVBoxLayout
{
    Q_OBJECT

public:
    KtVBoxLayout();
    explicit KtVBoxLayout(QWidget* parent);

    void set4KContentsMargins(int left, int top, int right, int bottom);
    void set4KSpacing(int spacing);
    void add4KSpacing(int spacing);
};
