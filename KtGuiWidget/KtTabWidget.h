#pragma once
// The library's tab widget: its own class name and meta-object.

#include "KtGuiWidgetExport.h"

#include <QTabWidget>

class KTGUIWIDGET_EXPORT KtTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit KtTabWidget(QWidget* parent = nullptr);
};
