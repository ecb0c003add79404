#pragma once
// A tree widget whose mouse presses, moves, releases and double clicks also reach its parent when
// the tree itself does not take them, so that a panel around it can drag or scroll.

#include "KtGuiWidgetExport.h"

#include <QTreeWidget>

class KTGUIWIDGET_EXPORT KtTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit KtTreeWidget(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
