#pragma once
// The library's list widget with scaled size setters.

#include "KtGuiWidgetExport.h"

#include <QListWidget>

class KTGUIWIDGET_EXPORT KtListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit KtListWidget(QWidget* parent = nullptr);

    void set4KFixedSize(int w, int h);
    void set4KFixedWidth(int w);
    void set4KFixedHeight(int h);
};
