#pragma once
// A list widget under the library's own class name, for style sheets and subclasses.

#include "KtGuiWidgetExport.h"

#include <QListWidget>

class KTGUIWIDGET_EXPORT KtSourceListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit KtSourceListWidget(QWidget* parent = nullptr);
};
