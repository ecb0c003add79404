#include "widget/KtDragToolButton.h"

#include "widget/KtToolDrag.h"

#include <QDragLeaveEvent>
#include <QMimeData>
#include <QMouseEvent>

KtDragToolButton::KtDragToolButton(QWidget* parent)
    : QToolButton(parent)
{
    setAcceptDrops(true);
}

QMimeData* KtDragToolButton::createMimeData(QPixmap& picture) const
{
    picture = icon().pixmap(QSize(100, 100), QIcon::Normal, QIcon::Off);
    return KtToolDrag::createMimeData(whatsThis());
}

void KtDragToolButton::startDrag()
{
    QPixmap picture;
    QMimeData* data = createMimeData(picture);
    KtToolDrag::run(this, data, picture);
}

// Each handler leaves the event to the parent panel as well (ignored, then the plain widget's
// handler), so the panel sees presses, moves and releases on its buttons.

void KtDragToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPoint = event->pos();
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
}

void KtDragToolButton::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && KtToolDrag::reachesDragDistance(m_pressPoint, event->pos()))
        startDrag();
    event->ignore();
    QWidget::mouseMoveEvent(event);
}

void KtDragToolButton::dragEnterEvent(QDragEnterEvent* event)
{
    KtToolDrag::acceptMoveUnlessFrom(event, this);
}

void KtDragToolButton::dragMoveEvent(QDragMoveEvent* event)
{
    KtToolDrag::acceptMoveUnlessFrom(event, this);
}

void KtDragToolButton::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}
