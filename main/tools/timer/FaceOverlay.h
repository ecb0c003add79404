#pragma once
// What the board's clock and stopwatch faces share: a face drawn at a movable centre on a window
// as large as the desktop, moved by a drag inside it, resized by a drag on its outer ring or by a
// pinch over it. A pinch elsewhere belongs to the board.

#include <QPainterPath>
#include <QPoint>

#include <QtGlobal>

#include <functional>

class Board;
class QEvent;
class QWidget;

class FaceOverlay
{
public:
    // The smallest radius: 150 by the single screen factor.
    static int minimumRadius();

    // A move while the button is down, from `lastPoint`: on the ring a resize to the pointer's
    // distance plus half the ring, refused beyond half the desktop or below the minimum; elsewhere a
    // move of the centre, kept on the desktop. `lastPoint` follows the pointer. True when the
    // radius changed.
    static bool dragTo(const QPoint& pointer, QPoint* lastPoint, QPoint* centre, qreal* radius, qreal ringWidth,
                       const QPainterPath& ringPath);

    // An updated pinch of `scale` over the face: the radius grows or shrinks by (scale - 1) times
    // itself within the minimum and half the desktop's height. True when it changed.
    static bool pinchTo(qreal scale, qreal* radius);

    // True when the point lies in the square around the face.
    static bool overFace(const QPoint& point, const QPoint& centre, qreal radius);

    // A pinch at `cursor` over the face: its start and end set `pinching`, an update resizes by
    // pinchTo (`resized` then true). False, with nothing changed, when the cursor is beside the face.
    static bool pinchFace(Qt::GestureState state, qreal scale, const QPoint& cursor, const QPoint& centre,
                          qreal* radius, bool* pinching, bool* resized);

    // A window's gesture event: a pinch goes to `handle` (state, scale factor, cursor in the
    // window) and, when that leaves it, to the board. True when the face took it.
    using PinchHandler = std::function<bool(Qt::GestureState, qreal, const QPoint&)>;
    static bool gestureEvent(QWidget* window, QEvent* event, Board* board, const PinchHandler& handle);
};
