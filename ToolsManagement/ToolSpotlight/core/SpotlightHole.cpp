/*
 * Keeps the spot as a top-left and a side, and derives from them the hole, the outer edge of its
 * frame and eight drag handles. A press chooses between resizing and moving, each move carries out
 * one step, and a release ends the drag; a running pinch blocks presses and moves. The steps
 * change only position and size, so after a step that returns true the caller must run
 * updateGeometry() before the next step or paint, which read the derived rectangles.
 */
#include "SpotlightHole.h"

#include "platform/ScreenGrab.h"
#include "platform/WindowMetrics.h"

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFrameWidth = 15;  // design pixels, scaled by the width factor
constexpr int kMinimumSide = 30;  // design pixels, scaled by the single factor
const QColor kOverlay(0, 0, 0, 255);

// Shared by all holes in the process: a new one starts in the shape last switched to.
int s_lastShape = SpotlightHole::Circle;

// A rectangle's centre with its inclusive right and bottom edges, in whole pixels.
QPoint centreOf(const QRect& rect)
{
    // For left 0 and width 100, right() is 99 and the centre 49.
    return QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
}

} // namespace

SpotlightHole::SpotlightHole(const Vorin::Common::ScreenRule& rule, int maxSize)
    : m_rule(rule)
    , m_shape(s_lastShape)
    , m_maxSize(maxSize)
{
}

int SpotlightHole::lastShape()
{
    return s_lastShape;
}

QRect SpotlightHole::handleRect(Handle handle) const
{
    // Handles are stored at their value less one, because NoHandle has no rectangle.
    return handle == NoHandle ? QRect() : m_handles[handle - 1];
}

void SpotlightHole::updateGeometry(const QSize& window)
{
    // Only a hole without a position is centred; one that the user has moved stays where it is.
    if (!isPlaced())
        m_holePos = QPoint((window.width() - m_holeSize.width()) / 2, (window.height() - m_holeSize.height()) / 2);
    const int x = m_holePos.x();
    const int y = m_holePos.y();
    const int w = m_holeSize.width();
    const int h = m_holeSize.height();
    const int x2 = x + w - 1;
    const int y2 = y + h - 1;
    const int e = m_rule.width(kFrameWidth);
    m_holeRect = QRect(x, y, w, h);
    // With a frame of 15, a hole of 300 at (100, 100) gets an outer rectangle of 330 at (85, 85).
    m_outerRect = QRect(x - e, y - e, w + 2 * e, h + 2 * e);
    // The right and bottom parts begin on the hole's last column and row.
    m_handles[Left - 1] = QRect(x - e, y, e, h);
    m_handles[Top - 1] = QRect(x, y - e, w, e);
    m_handles[Right - 1] = QRect(x2, y, e, h);
    m_handles[Bottom - 1] = QRect(x, y2, w, e);
    m_handles[TopLeft - 1] = QRect(x - e, y - e, e, e);
    m_handles[TopRight - 1] = QRect(x2, y - e, e, e);
    m_handles[BottomLeft - 1] = QRect(x - e, y2, e, e);
    m_handles[BottomRight - 1] = QRect(x2, y2, e, e);
}

void SpotlightHole::centreIn(const QSize& area)
{
    m_holePos = QPoint((area.width() - m_holeSize.width()) / 2, (area.height() - m_holeSize.height()) / 2);
    updateGeometry(area);
}

// Puts the panel right of the frame, or left of it where it would overrun the window. With a gap
// of 20, a frame from 1571 to 1900 and a panel 40 wide, 1960 is past 1920, so x becomes 1571 - 20
// - 40 = 1511. The outer max() comes last, so a panel larger than the window starts at 0.
QPoint SpotlightHole::panelPosition(const QSize& panel, const QSize& window) const
{
    const qreal gap = m_rule.singleF(20);
    int x = int(m_outerRect.right() + gap);
    if (x + panel.width() > window.width())
        x = int(m_outerRect.left() - gap) - panel.width();
    x = std::max(0, std::min(x, window.width() - panel.width()));
    const int y = std::max(0, std::min(m_outerRect.top(), window.height() - panel.height()));
    return QPoint(x, y);
}

bool SpotlightHole::onCircleFrame(const QPoint& at) const
{
    // The ring lies between the two radii: with a hole of 300 and an outer width of 330, from 150
    // to 165 pixels off the centre.
    const qreal distance = QLineF(QPointF(at), QPointF(centreOf(m_outerRect))).length();
    return distance <= m_outerRect.width() / 2 && distance >= m_holeRect.width() / 2;
}

bool SpotlightHole::onSquareFrame(const QPoint& at) const
{
    return m_outerRect.contains(at) && !m_holeRect.contains(at);
}

SpotlightHole::Handle SpotlightHole::handleAt(const QPoint& at) const
{
    // Handles share some pixels, for example Right and BottomRight on the hole's last row; the
    // lowest number wins.
    for (int i = 0; i < 8; ++i)
        if (m_handles[i].contains(at))
            return Handle(i + 1);
    return NoHandle;
}

// An empty result stands for the window's normal cursor, used on the circle's ring and around the
// buttons.
std::optional<Qt::CursorShape> SpotlightHole::hoverCursor(const QPoint& at, const QRect& panel) const
{
    if (m_shape == Square) {
        switch (handleAt(at)) {
        case Left:
        case Right:
            return Qt::SizeHorCursor;
        case Top:
        case Bottom:
            return Qt::SizeVerCursor;
        case TopLeft:
        case BottomRight:
            return Qt::SizeFDiagCursor;
        case TopRight:
        case BottomLeft:
            return Qt::SizeBDiagCursor;
        case NoHandle:
            break;
        }
    } else if (onCircleFrame(at)) {
        return std::nullopt;
    }
    // The left margin equals the gap that panelPosition() leaves, so the cursor stays normal on
    // the way from the frame to a panel on its right.
    if (panel.adjusted(-int(m_rule.singleF(20)), -5, 5, 5).contains(at))
        return std::nullopt;
    return Qt::SizeAllCursor;
}

void SpotlightHole::press(const QPoint& at)
{
    if (m_pinching)
        return;
    m_pressed = true;
    if (m_shape == Circle) {
        m_resizing = onCircleFrame(at);
    } else {
        m_resizing = onSquareFrame(at);
        m_activeHandle = handleAt(at);
    }
    // A press anywhere off the frame, in the dark part too, starts a move; resizing and moving
    // exclude each other.
    m_moving = !m_resizing;
    m_lastPos = at;
    m_pressSize = m_holeSize;
}

void SpotlightHole::release()
{
    if (m_pressed)
        m_pressed = m_moving = m_resizing = false;
}

bool SpotlightHole::move(const QPoint& at, const QPoint& origin, const QSize& desktop)
{
    if (m_pinching || !m_pressed)
        return false;
    if (m_resizing)
        return m_shape == Circle ? resizeCircle(at) : resizeSquare(at);
    if (m_moving)
        return moveCentre(at, origin, desktop);
    return false;
}

bool SpotlightHole::pointerMove(QWidget& window, const QPoint& at, const QRect& panel, const QCursor& normal,
                                const QSize& desktop)
{
    if (m_pinching)
        return false;
    // With no button held the pointer only chooses the cursor, and the hole stays as it is.
    if (!m_pressed) {
        const auto shape = hoverCursor(at, panel);
        window.setCursor(shape ? QCursor(*shape) : normal);
        return false;
    }
    return move(at, window.mapToGlobal(QPoint(0, 0)), desktop);
}

qreal SpotlightHole::minimumSide() const
{
    return m_rule.singleF(kMinimumSide);
}

bool SpotlightHole::fits(int side) const
{
    return side >= minimumSide() && side <= m_maxSize;
}

// Grows on all sides alike: g = 10 adds 10 to the side and moves the top-left back by 5, which
// keeps the centre. A negative g shrinks the same way.
void SpotlightHole::grow(int g)
{
    m_holeSize += QSize(g, g);
    m_holePos -= QPoint(g / 2, g / 2);
}

QPoint SpotlightHole::holeCentre() const
{
    return centreOf(m_holeRect);
}

// With a side of 300 and the pointer 160 from the centre, d is 160 - 150 = 10: the side becomes
// 320 and the top-left moves back by 10. m_pressSize then takes the new size, so the next step
// measures from radius 160 and does not add the same 10 again.
bool SpotlightHole::resizeCircle(const QPoint& at)
{
    // How far the ring moved out since the last step: the pointer's distance less the radius then.
    const qreal d = QLineF(QPointF(at), QPointF(holeCentre())).length() - m_pressSize.width() / 2;
    const qreal side = m_holeSize.width() + 2 * d;
    if (side < minimumSide() || side > m_maxSize)
        return false;
    m_holePos -= QPoint(int(d), int(d));
    m_holeSize += QSize(int(2 * d), int(2 * d));
    m_pressSize = m_holeSize;
    return true;
}

bool SpotlightHole::resizeSquare(const QPoint& at)
{
    const int dx = at.x() - m_lastPos.x();
    const int dy = at.y() - m_lastPos.y();
    const int side = m_holeSize.width();
    int g = 0;
    QPoint follow;  // where lastPos goes when the step applies
    switch (m_activeHandle) {
    case Left:
    case Right:
    case Top:
    case Bottom:
        // Twice the pointer's way, since grow() shares the change between two opposite sides:
        // dragging Right by 5 gives 10, of which 5 appear at that edge.
        g = m_activeHandle == Left ? -2 * dx : m_activeHandle == Right ? 2 * dx : m_activeHandle == Top ? -2 * dy : 2 * dy;
        follow = at;
        break;
    case TopLeft:
    case BottomRight: {
        // The corner follows the pointer along its diagonal.
        const int m = std::max(-dx, -dy);
        g = m_activeHandle == TopLeft ? 2 * m : -2 * m;
        follow = m_lastPos - QPoint(m, m);
        break;
    }
    case TopRight:
    case BottomLeft: {
        // The shorter way sets the step and the sign of dx its direction: TopRight with dx = 6 and
        // dy = -4 grows by 8, and m_lastPos moves by (4, -4).
        const int l = std::min(std::abs(dx), std::abs(dy));
        if (dx == 0)
            return false;
        const bool outward = m_activeHandle == TopRight ? dx > 0 : dx < 0;
        g = outward ? 2 * l : -2 * l;
        follow = m_lastPos + (dx > 0 ? QPoint(l, -l) : QPoint(-l, l));
        break;
    }
    default:
        return false;
    }
    // A refused step leaves m_lastPos alone, so the frame waits until the pointer is back within
    // the limits.
    if (!fits(side + g))
        return false;
    grow(g);
    m_lastPos = follow;
    return true;
}

bool SpotlightHole::moveCentre(const QPoint& at, const QPoint& origin, const QSize& desktop)
{
    // The clamp works in desktop coordinates, so the window's origin is added first; it cancels
    // out again in kept - centre.
    const QPoint centre = holeCentre() + origin;
    const QPoint wanted = centre + (at - m_lastPos);
    // The centre, not the edge, is held on the desktop, so part of the spot may hang over. At
    // centre 1900 a move of 50 is cut to 20 on a desktop 1920 wide.
    const QPoint kept(std::clamp(wanted.x(), 0, desktop.width()), std::clamp(wanted.y(), 0, desktop.height()));
    m_holePos += kept - centre;
    // Taken even after a cut, so the spot turns back as soon as the pointer does.
    m_lastPos = at;
    return true;
}

bool SpotlightHole::pinch(Qt::GestureState state, qreal scaleFactor)
{
    switch (state) {
    case Qt::GestureStarted:
        m_pinching = true;
        // A drag under way must not go on moving the spot while two fingers size it.
        m_moving = false;
        return false;
    case Qt::GestureUpdated: {
        // A factor of 1.25 on a side of 200 gives 50; the fraction is dropped, so very small steps
        // come out as 0.
        const int m = int((scaleFactor - 1) * m_holeSize.width());
        const int side = m_holeSize.width() + m;
        // Only the limit in the direction of the change is tested, so a spot outside the other
        // limit can still come back.
        const bool fitting = m < 0 ? side >= minimumSide() : side <= m_maxSize;
        // Only a step that changes the size moves the hole, so it does not drift at the limits.
        if (m == 0 || !fitting)
            return false;
        grow(m);
        return true;
    }
    // Finished and cancelled both end here and let the mouse work again.
    default:
        m_pinching = false;
        return false;
    }
}

int SpotlightHole::switchShape()
{
    s_lastShape = m_shape = m_shape == Circle ? Square : Circle;
    return m_shape;
}

// Odd-even filling cuts the inner shape out of the outer one: dark is the window less the outer
// shape, frame the ring between the two. The hole itself is not filled, so the desktop, or its
// picture drawn first, shows there.
void SpotlightHole::paint(QPainter& painter, const QRect& window) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.setFillRule(Qt::OddEvenFill);
    QPainterPath dark;
    dark.setFillRule(Qt::OddEvenFill);
    dark.addRect(window);
    if (m_shape == Circle) {
        frame.addEllipse(m_holeRect);
        frame.addEllipse(m_outerRect);
        dark.addEllipse(m_outerRect);
    } else {
        frame.addRect(m_outerRect);
        frame.addRect(m_holeRect);
        dark.addRect(m_outerRect);
    }
    if (!m_desktop.isNull()) {
        QPainterPath hole;
        if (m_shape == Circle)
            hole.addEllipse(m_holeRect);
        else
            hole.addRect(m_holeRect);
        painter.save();
        painter.setClipPath(hole);
        // The picture is laid over the whole window and clipped, so the hole shows just the part
        // that lies behind it.
        painter.drawPixmap(window, m_desktop);
        painter.restore();
    }
    painter.save();
    painter.setBrush(QBrush(kOverlay));
    painter.drawPath(dark);
    painter.restore();
    painter.setBrush(QBrush(Qt::gray));
    painter.drawPath(frame);
    painter.setPen(QPen(Qt::gray, 3));
    painter.setBrush(Qt::NoBrush);
    if (m_shape == Circle)
        painter.drawEllipse(m_holeRect);
    else
        painter.drawRect(m_holeRect);
}

void SpotlightHole::takeDesktop(const QWidget& window)
{
    // With a compositing manager the translucent window shows the live desktop, and the null
    // pixmap tells paint() to draw none. Otherwise the area the window covers is grabbed, so
    // position and size must be set before this.
    if (Platform::windowMetrics().compositingManagerRunning())
        m_desktop = QPixmap();
    else
        m_desktop = Platform::screenGrab().grab(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()));
}
