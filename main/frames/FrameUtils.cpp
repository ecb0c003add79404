/*
 * Works out where a popup fits on the primary screen, and mirrors, copies and measures canvas
 * items through their transforms and scene rectangles. Mirroring is done in two stages:
 * mirrorInPlace changes only the transform, which may shift the item, and flipItem and mirror then
 * measure the scene corner and move the item or its copy into place. Sizes from
 * getItemBoundingRect carry the page zoom while positions do not, so mirror divides the zoom out
 * again before it moves anything. The functions keep no state between calls.
 */
#include "frames/FrameUtils.h"

#include "frames/FramesLog.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/ItemUtils.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QScreen>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// What the board program keeps free above the bottom of the available area (its toolbars).
constexpr int kBottomReserve = 81;

} // namespace

// The right and bottom limits are checked independently. For example, a 200 x 100 popup at (1900,
// 1000) with a width of 1920 and a height of 1039 goes to x = 1920 - 200 = 1720 and y = 1039 - 81
// - 100 = 858. A popup wider than the screen gets a negative x.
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
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screen = primary->geometry();
    const QRect available = primary->availableGeometry();
    // QRect::right() is the last column inside the rectangle, so columns 0 to 1919 need the + 1 to
    // give 1920.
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
    // The corner is taken before mirroring, because mirrorInPlace may shift the item and the old
    // place could not be found afterwards.
    const QPointF topLeft = item->sceneBoundingRect().topLeft();
    if (axis == 1)
        mirrorInPlace(item, -1, 1);
    else
        mirrorInPlace(item, 1, -1);
    const QPointF moved = item->sceneBoundingRect().topLeft();
    item->moveBy(topLeft.x() - moved.x(), topLeft.y() - moved.y());
}

void mirrorInPlace(QGraphicsItem* item, double sx, double sy)
{
    if (!item)
        return;
    const QPointF own = item->boundingRect().topLeft();
    const QTransform scene = item->sceneTransform();
    // A Qt rotation by a has m11 = cos a and m21 = -sin a, so at 30 degrees atan2(0.5, 0.866)
    // gives the 30 degrees back, in radians as rotateRadians expects.
    const double angle = std::atan2(-scene.m21(), scene.m11());
    item->setTransformOriginPoint(item->sceneBoundingRect().center());
    // After the item's own transform: turned back upright, mirrored, turned again, so that the
    // mirror runs along the item's own axis however it is turned.
    QTransform t = item->transform();
    // Qt applies a product from left to right, so t acts first. With no rotation, a local corner
    // at (0, 0) and factors (-1, 1), the point (10, 5) lands on (-10, 5): the item ends up on the
    // other side of its origin, which is why the callers move it afterwards.
    t = t * QTransform::fromTranslate(own.x(), own.y()) * QTransform().rotateRadians(-angle)
        * QTransform::fromScale(sx, sy) * QTransform().rotateRadians(angle)
        * QTransform::fromTranslate(-own.x(), -own.y());
    item->setTransform(t);
}

QList<QGraphicsItem*> sortItemsByZValue(QList<QGraphicsItem*> items, bool ascending)
{
    // Both comparisons are strict, as std::sort requires; with <= or >= equal z values would break
    // its ordering rule.
    std::sort(items.begin(), items.end(), [ascending](const QGraphicsItem* a, const QGraphicsItem* b) {
        return ascending ? a->zValue() < b->zValue() : a->zValue() > b->zValue();
    });
    return items;
}

void ensurePictureSource(IElement* element)
{
    // The cast gives null both for another kind of element and for a null pointer, so one test
    // covers the two.
    if (auto* picture = dynamic_cast<PictureElemnt*>(element))
        picture->ensureImageSource();
}

QRectF getItemBoundingRect(Board* board, QGraphicsItem* item)
{
    QRectF rect = getRealBoundingRect(item);
    Slide* slide = board ? board->currentSlide() : nullptr;
    if (!slide)
        return rect;
    const QTransform zoom = slide->getZoomMatrix();
    rect.setWidth(rect.width() * zoom.m11());
    rect.setHeight(rect.height() * zoom.m22());
    return rect;
}

QGraphicsItem* mirror(Board* board, QGraphicsItem* item, Qt::Edge edge)
{
    IElement* element = toElement(item);
    Slide* slide = board ? board->currentSlide() : nullptr;
    if (!element || !slide)
        return nullptr;
    IElement* copyElement = element->clone();
    if (!copyElement)
        return nullptr;
    QGraphicsItem* copy = copyElement->graphicsItem();
    const bool sideways = edge == Qt::LeftEdge || edge == Qt::RightEdge;
    // Measured through the same function as the copy, so both corners are in the same units and
    // can be subtracted.
    const QRectF source = getItemBoundingRect(board, item);
    mirrorInPlace(copy, sideways ? -1 : 1, sideways ? 1 : -1);
    const QPointF corner = getItemBoundingRect(board, copy).topLeft();
    // First the copy is laid exactly over the source; the switch then shifts it by one full width
    // or height.
    copy->moveBy(source.x() - corner.x(), source.y() - corner.y());
    const QTransform zoom = slide->getZoomMatrix();
    switch (edge) {
    // source.width() includes the zoom, and the division removes it: an item 100 wide at zoom 2
    // measures 200, and 200 / 2 moves the copy by 100.
    case Qt::LeftEdge: copy->moveBy(-source.width() / zoom.m11(), 0); break;
    case Qt::RightEdge: copy->moveBy(source.width() / zoom.m11(), 0); break;
    case Qt::TopEdge: copy->moveBy(0, -source.height() / zoom.m22()); break;
    case Qt::BottomEdge: copy->moveBy(0, source.height() / zoom.m22()); break;
    }
    slide->add(copyElement, false);
    return copy;
}
