#pragma once
// A table view under the library's own class name, for style sheets and subclasses.

#include "KtGuiWidgetExport.h"

#include <QTableView>

class KTGUIWIDGET_EXPORT KtTableView : public QTableView
{
    Q_OBJECT

public:
    explicit KtTableView(QWidget* parent = nullptr);
};
