#include "widget/KtDragToolButton.h"

#include "widget/KtToolDrag.h"

#include <QMimeData>
#include <QMouseEvent>

KtDragToolButton::KtDragToolButton(QWidget* parent)
    : Vorin::Common::ToolDragButton(parent)
{
    setAcceptDrops(true);
}

QMimeData* KtDragToolButton::createMimeData(QPixmap& picture) const
{
    picture = icon().pixmap(QSize(100, 100), QIcon::Normal, QIcon::Off);
    return KtToolDrag::createMimeData(whatsThis());
}

// Each handler leaves the event to the parent panel as well (ignored, then the plain widget's
// handler), so the panel sees presses, moves and releases on its buttons.

void KtDragToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setPressPoint(event->pos());
    event->ignore();
    QWidget::mousePressEvent(event);
}

void KtDragToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    click();
    event->ignore();
    QWidget::mouseReleaseEvent(event);
}

void KtDragToolButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
    QWidget::mouseDoubleClickEvent(event);
}

void KtDragToolButton::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && reachesDragDistance(event->pos()))
        startDrag();
    event->ignore();
    QWidget::mouseMoveEvent(event);
}
