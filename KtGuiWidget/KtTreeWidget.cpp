#include "KtTreeWidget.h"

#include <QMouseEvent>

// Each handler ignores the event first: whatever the tree's own handling does not accept again
// travels on to the parent.

KtTreeWidget::KtTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
}

void KtTreeWidget::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
    QTreeWidget::mousePressEvent(event);
}

void KtTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
    QTreeWidget::mouseReleaseEvent(event);
}

void KtTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
    QTreeWidget::mouseDoubleClickEvent(event);
}

void KtTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
    QTreeWidget::mouseMoveEvent(event);
}
