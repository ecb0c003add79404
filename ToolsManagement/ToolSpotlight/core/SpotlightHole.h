#pragma once
// The spotlight's spot: a round or square hole, always as wide as high, in a black layer over the
// desktop, with a grey frame band around it. It knows the hole's geometry and the eight parts of
// the square's frame, the press, drag, frame and pinch steps within their limits (30 x f to the
// largest side), the hover cursors, the painting (with a still picture of the desktop in the hole
// where no compositing manager shows it through), and the shape switch. The shape is the
// class-wide last one: a new spot starts with the shape the last switch gave. No widget: each
// spotlight window hands it its events. Coordinates are the window's. GUI thread only.

#include "ScreenRule.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <climits>
#include <optional>

class QCursor;
class QPainter;
class QWidget;

class SpotlightHole
{
public:
    enum Shape { Circle = 0, Square = 1 };
    // The parts of the square's frame band, as a press finds them.
    enum Handle { NoHandle = 0, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

    SpotlightHole(const Vorin::Common::ScreenRule& rule, int maxSize);

    // The hole's top-left (unplaced until the first geometry), its size and shape.
    QPoint position() const { return m_holePos; }
    QSize size() const { return m_holeSize; }
    int shape() const { return m_shape; }
    int maxSize() const { return m_maxSize; }
    void setMaxSize(int side) { m_maxSize = side; }
    // Sets the top-left without any update.
    void setPosition(const QPoint& topLeft) { m_holePos = topLeft; }
    bool isPlaced() const { return m_holePos != kUnplaced; }
    // The hole, and the hole grown by the frame band on every side.
    QRect holeRect() const { return m_holeRect; }
    QRect outerRect() const { return m_outerRect; }
    QRect handleRect(Handle handle) const;
    int activeHandle() const { return m_activeHandle; }
    bool isPressed() const { return m_pressed; }
    bool isMoving() const { return m_moving; }
    bool isResizing() const { return m_resizing; }
    bool isPinching() const { return m_pinching; }
    QPoint lastPos() const { return m_lastPos; }

    // Recomputes the rectangles from the top-left and size; an unplaced hole is centred in `window`.
    void updateGeometry(const QSize& window);
    // Centres the hole in `area` (its own size), then recomputes the rectangles.
    void centreIn(const QSize& area);
    // The top-left of a button column of `panel` pixels: just right of the frame, level with its
    // top, kept inside `window`: left of the frame where the right one has no room, and no higher or
    // lower than the window's edges, so that its buttons stay on the screen at any place of the spot.
    QPoint panelPosition(const QSize& panel, const QSize& window) const;

    // Hit tests on the frame band: the ring between the hole's and the frame's circle, the square's
    // band, and the first of the eight parts (left, top, right, bottom, then the corners) holding
    // the point.
    bool onCircleFrame(const QPoint& at) const;
    bool onSquareFrame(const QPoint& at) const;
    Handle handleAt(const QPoint& at) const;

    // The cursor for a pointer at `at` with no button held; none where the window's own cursor
    // shows (the ring, and the button column widened by 20 x f on the left, 5 elsewhere).
    std::optional<Qt::CursorShape> hoverCursor(const QPoint& at, const QRect& panel) const;

    // A press (any button) starts a resize on the frame, else a move; ignored during a pinch.
    void press(const QPoint& at);
    void release();
    // A pressed move: sizes the hole (frame) or moves it (elsewhere). `origin` is the window's
    // top-left on the desktop, `desktop` the desktop's size: the centre stays within 0 to its width
    // and height. True when the hole changed (the window updates).
    bool move(const QPoint& at, const QPoint& origin, const QSize& desktop);
    // A pointer move on `window` at `at`, its own cursor `normal`: with no button held it shows the
    // hover cursor (beside `panel`, the button column, the window's own), pressed it is the step of
    // move(); nothing during a pinch. True when the hole changed (the window lays it out again).
    bool pointerMove(QWidget& window, const QPoint& at, const QRect& panel, const QCursor& normal, const QSize& desktop);
    // One step of a pinch: its state and this step's scale factor. True when the hole changed.
    bool pinch(Qt::GestureState state, qreal scaleFactor);

    // Switches between circle and square for this spot and every spot made after it; gives the
    // new shape.
    int switchShape();
    // The picture of the shape button: the shape a click switches to.
    QString shapeButtonPicture(const QString& circle, const QString& square) const
    {
        return m_shape == Circle ? square : circle;
    }

    // Paints `window`: black but for the hole, the grey band, the hole's grey edge; in the hole
    // the still desktop when there is one.
    void paint(QPainter& painter, const QRect& window) const;
    // Called as `window` is about to show (its show event, before it is on the screen). Where no
    // compositing manager composes the window, its unpainted hole would come out black, and a
    // window shaped around the hole would let a drag in it through to the lesson below: the hole
    // then shows a still picture of the desktop under the window, taken now. With one the
    // desktop shows through. Either way the window takes the pointer everywhere, so that a drag in
    // the spot moves it.
    void takeDesktop(const QWidget& window);
    // The picture the hole shows; null where the desktop shows through.
    QPixmap desktopPicture() const { return m_desktop; }

    static int lastShape();

private:
    static constexpr QPoint kUnplaced = QPoint(INT_MIN, INT_MIN);

    qreal minimumSide() const;
    bool fits(int side) const;
    // Grows both sides by g with the centre kept.
    void grow(int g);
    bool resizeCircle(const QPoint& at);
    bool resizeSquare(const QPoint& at);
    bool moveCentre(const QPoint& at, const QPoint& origin, const QSize& desktop);
    QPoint holeCentre() const;

    Vorin::Common::ScreenRule m_rule;
    QPoint m_holePos = kUnplaced;
    QSize m_holeSize = QSize(400, 400);
    QSize m_pressSize;
    QRect m_holeRect;
    QRect m_outerRect;
    QRect m_handles[8];
    int m_activeHandle = NoHandle;
    bool m_pressed = false;
    bool m_moving = false;
    bool m_resizing = false;
    bool m_pinching = false;
    QPoint m_lastPos;
    int m_shape;
    int m_maxSize;
    QPixmap m_desktop;
};
