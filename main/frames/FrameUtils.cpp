#include "frames/FrameUtils.h"

#include "frames/FramesLog.h"

#include "canvas/IElement.h"
#include "canvas/PictureElemnt.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QGraphicsItem>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// What the board program keeps free above the bottom of the available area (its toolbars).
constexpr int kBottomReserve = 81;

} // namespace

QPoint ensureVisiblePosition(const QPoint& pos, const QSize& size, int screenWidth, int availableHeight)
{
    int x = pos.x();
    int y = pos.y();
    if (x + size.width() > screenWidth)
        x = screenWidth - size.width();
    if (y + size.height() > availableHeight - kBottomReserve)
        y = availableHeight - kBottomReserve - size.height();
    return QPoint(x, y);
}

void ensureVisible(QWidget* widget)
{
    if (!widget)
        return;
    QDesktopWidget* desktop = QApplication::desktop();
    const QRect screen = desktop->screenGeometry(-1);
    const QRect available = desktop->availableGeometry(-1);
    const int screenWidth = screen.right() - screen.left() + 1;
    const int availableHeight = available.bottom() - available.top();
    const QPoint before = widget->pos();
    const QPoint after = ensureVisiblePosition(before, widget->size(), screenWidth, availableHeight);
    qCDebug(lcFrames) << "before move widget to pos:" << before;
    qCDebug(lcFrames) << "change to pos:" << after << "width:" << widget->width();
    widget->move(after);
    qCDebug(lcFrames) << "real pos:" << widget->pos();
}

void flipItem(QGraphicsItem* item, int axis)
{
    if (!item)
        return;
    const QPointF topLeft = item->sceneBoundingRect().topLeft();
    const QPointF own = item->boundingRect().topLeft();
    const QTransform scene = item->sceneTransform();
    const double angle = std::atan2(-scene.m21(), scene.m11());
    item->setTransformOriginPoint(item->sceneBoundingRect().center());
    // After the item's own transform: turned back upright, mirrored, turned again, so that the
    // mirror runs along the item's own axis however it is turned.
    QTransform t = item->transform();
    t = t * QTransform::fromTranslate(own.x(), own.y()) * QTransform().rotateRadians(-angle)
        * (axis == 1 ? QTransform::fromScale(-1, 1) : QTransform::fromScale(1, -1)) * QTransform().rotateRadians(angle)
        * QTransform::fromTranslate(-own.x(), -own.y());
    item->setTransform(t);
    const QPointF moved = item->sceneBoundingRect().topLeft();
    item->moveBy(topLeft.x() - moved.x(), topLeft.y() - moved.y());
}

QList<QGraphicsItem*> sortItemsByZValue(QList<QGraphicsItem*> items, bool ascending)
{
    std::sort(items.begin(), items.end(), [ascending](const QGraphicsItem* a, const QGraphicsItem* b) {
        return ascending ? a->zValue() < b->zValue() : a->zValue() > b->zValue();
    });
    return items;
}

void ensurePictureSource(IElement* element)
{
    if (auto* picture = dynamic_cast<PictureElemnt*>(element))
        picture->ensureImageSource();
}
