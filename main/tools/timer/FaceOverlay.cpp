/*
 * Works out where a round face lies and how large it gets from drags and pinches. It keeps no
 * state: callers pass centre, radius and flags by pointer and find them changed afterwards.
 * gestureEvent takes the pinch out of a window's event and gives it to the caller's handler, which
 * can use pinchFace to test the spot and resize.
 */
#include "FaceOverlay.h"

#include "utils/ScreenScale.h"

#include "canvas/Board.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QGestureEvent>
#include <QLineF>
#include <QRectF>

#include <algorithm>

namespace {

QRect desktopArea()
{
    return QApplication::desktop()->geometry();
}

} // namespace

int FaceOverlay::minimumRadius()
{
    return int(150 * std::max(1.0f, getScreenScaleFactor()));
}

bool FaceOverlay::dragTo(const QPoint& pointer, QPoint* lastPoint, QPoint* centre, qreal* radius, qreal ringWidth,
                         const QPainterPath& ringPath)
{
    const QRect desktop = desktopArea();
    // The ring path lies around the origin, hence the subtraction. The previous point decides, so
    // a drag that began on the ring stays a resize.
    if (ringPath.contains(QPointF(*lastPoint - *centre))) {
        const int grown = int(QLineF(*centre, pointer).length() + ringWidth / 2);
        // On a 1920 x 1080 desktop at factor 1, 150 to 540 is accepted. A refusal leaves lastPoint
        // on the ring, so the next move is again tried as a resize.
        if (grown > desktop.width() / 2.0 || grown > desktop.height() / 2.0 || grown < minimumRadius())
            return false;
        *radius = grown;
        *lastPoint = pointer;
        return true;
    }
    const QPoint moved = *centre + (pointer - *lastPoint);
    if (moved.x() >= 0 && moved.x() <= desktop.width() && moved.y() >= 0 && moved.y() <= desktop.height())
        *centre = moved;
    *lastPoint = pointer;
    return false;
}

bool FaceOverlay::pinchTo(qreal scale, qreal* radius)
{
    // The fraction is cut off: at radius 200, scale 1.25 adds 50, while 1.004 gives 0 and changes
    // nothing.
    const int d = int((scale - 1) * *radius);
    if (d < 0 && *radius + d >= minimumRadius()) {
        *radius += d;
        return true;
    }
    if (d > 0 && *radius + d <= desktopArea().height() / 2.0) {
        *radius += d;
        return true;
    }
    return false;
}

bool FaceOverlay::overFace(const QPoint& point, const QPoint& centre, qreal radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius).contains(point);
}

bool FaceOverlay::pinchFace(Qt::GestureState state, qreal scale, const QPoint& cursor, const QPoint& centre,
                            qreal* radius, bool* pinching, bool* resized)
{
    *resized = false;
    if (!overFace(cursor, centre, *radius))
        return false;
    if (state == Qt::GestureStarted)
        *pinching = true;
    else if (state == Qt::GestureFinished || state == Qt::GestureCanceled)
        *pinching = false;
    else if (state == Qt::GestureUpdated)
        *resized = pinchTo(scale, radius);
    return true;
}

bool FaceOverlay::gestureEvent(QWidget* window, QEvent* event, Board* board, const PinchHandler& handle)
{
    if (event->type() != QEvent::Gesture)
        return false;
    auto* gestures = static_cast<QGestureEvent*>(event);
    auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture));
    if (!pinch)
        return false;
    if (handle(pinch->state(), pinch->scaleFactor(), window->mapFromGlobal(QCursor::pos())))
        return true;
    // The result stays false, so the caller's usual event handling still follows.
    if (board)
        board->inputGestureEvent(gestures);
    return false;
}
