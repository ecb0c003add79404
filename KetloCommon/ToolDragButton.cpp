/*
 * Runs a drag that starts from the button and answers drags that pass over it. A subclass supplies
 * payload and picture through createMimeData(). startDrag() does not check the distance itself;
 * that test is reachesDragDistance(), which measures from the point given to setPressPoint().
 */
#include "ToolDragButton.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPixmap>

namespace Vorin::Common {

ToolDragButton::ToolDragButton(QWidget* parent)
    : QToolButton(parent)
{
}

void ToolDragButton::startDrag()
{
    QPixmap picture;
    // Fills picture as well, so it must run before the hot spot is computed from the picture's
    // size.
    QMimeData* data = createMimeData(picture);
    // Parented to the button, which outlives the drag; Qt deletes the drag object once it ends.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->setPixmap(picture);
    drag->exec(Qt::MoveAction);
}

bool ToolDragButton::reachesDragDistance(const QPoint& position) const
{
    // Both axes add up: with a distance of 10, a move of 6 across and 4 down is enough.
    return (position - m_pressPoint).manhattanLength() >= QApplication::startDragDistance();
}

void ToolDragButton::acceptUnlessOwn(QDragMoveEvent* event)
{
    // source() is null for a drag from another application, which is therefore accepted.
    if (event->source() == this) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ToolDragButton::dragEnterEvent(QDragEnterEvent* event)
{
    acceptUnlessOwn(event);
}

void ToolDragButton::dragMoveEvent(QDragMoveEvent* event)
{
    acceptUnlessOwn(event);
}

void ToolDragButton::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

} // namespace Vorin::Common
