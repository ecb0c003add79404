#pragma once
// A graphics view under the library's own class name; the thumbnail rows use a plain QGraphicsView.

#include "KtGuiWidgetExport.h"

#include <QGraphicsView>

class KTGUIWIDGET_EXPORT KtGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit KtGraphicsView(QWidget* parent = nullptr);
};
