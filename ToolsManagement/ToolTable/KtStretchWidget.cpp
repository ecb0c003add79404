/*
 * Turns pointer events on a frameless widget into moves and resizes. While the left button is up,
 * mouse moves run hitTest(), which leaves the region under the pointer in m_region; a left press
 * then freezes that choice, and later moves act on it until the release. Without a region the
 * widget is moved by the offset kept at the press; with one it is resized by resizeTowards(),
 * which works out the rectangle anew from the current geometry at each step.
 */
#include "KtStretchWidget.h"

#include <QMouseEvent>

namespace {

Qt::CursorShape cursorOf(KtStretchWidget::StretchRegion region)
{
    switch (region) {
    case KtStretchWidget::TopLeft:
    case KtStretchWidget::BottomRight:
        return Qt::SizeFDiagCursor;
    case KtStretchWidget::BottomLeft:
    case KtStretchWidget::TopRight:
        return Qt::SizeBDiagCursor;
    case KtStretchWidget::Left:
    case KtStretchWidget::Right:
        return Qt::SizeHorCursor;
    case KtStretchWidget::Top:
    case KtStretchWidget::Bottom:
        return Qt::SizeVerCursor;
    default:
        return Qt::ArrowCursor;
    }
}

bool within(qreal value, qreal low, qreal high)
{
    return low <= value && value <= high;
}

} // namespace

KtStretchWidget::KtStretchWidget(const Vorin::Common::ScreenRule& rule, QWidget* parent)
    : QWidget(parent)
    , m_rule(rule)
{
    // resizeTowards() depends on these minimums: they set where a dragged left or top edge stops.
    setMinimumHeight(m_rule.height(100));
    setMinimumWidth(m_rule.width(150));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    // Hover moves arrive without a pressed button, so the cursor follows the edges.
    setMouseTracking(true);
}

void KtStretchWidget::hitTest(const QPoint& globalPos)
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // The last pixel inside the widget, hence the minus one; QRect's corner points are inclusive
    // in the same way.
    const QPoint bottomRight = mapToGlobal(QPoint(width() - 1, height() - 1));
    const qreal l = topLeft.x();
    const qreal t = topLeft.y();
    const qreal r = bottomRight.x();
    const qreal b = bottomRight.y();
    // Compared as they are, not truncated.
    const qreal corner = m_rule.singleF(30);
    const qreal edge = m_rule.singleF(10);
    const qreal x = globalPos.x();
    const qreal y = globalPos.y();

    // Both ranges must match for a corner. With a factor of 1 and the top left at (100, 50), the
    // point (125, 60) is in the top left corner, while (105, 200) falls through to the left edge
    // if the bottom corner lies further down.
    if (within(x, l, l + corner) && within(y, t, t + corner))
        m_region = TopLeft;
    else if (within(x, r - corner, r) && within(y, b - corner, b))
        m_region = BottomRight;
    else if (within(x, l, l + corner) && within(y, b - corner, b))
        m_region = BottomLeft;
    else if (within(x, r - corner, r) && within(y, t, t + corner))
        m_region = TopRight;
    else if (within(x, l, l + edge))
        m_region = Left;
    else if (within(x, r - edge, r))
        m_region = Right;
    else if (within(y, t, t + edge))
        m_region = Top;
    else if (within(y, b - edge, b))
        m_region = Bottom;
    else
        m_region = NoRegion;
    setCursor(cursorOf(m_region));
}

void KtStretchWidget::mousePressEvent(QMouseEvent* event)
{
    // The region is the one the last hover move found; a press does not test again.
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // Any other region starts a resize of that region; nothing more is kept for it.
        if (m_region == NoRegion)
            m_dragOffset = event->globalPos() - pos();
        return;
    }
    // Returning here leaves the event accepted, so it does not go on to the parent as it would
    // through the base class.
    if (event->button() == Qt::RightButton)
        return;
    QWidget::mousePressEvent(event);
}

void KtStretchWidget::resizeTowards(const QPoint& global)
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QPoint bottomRight = mapToGlobal(QPoint(width() - 1, height() - 1));
    int left = topLeft.x();
    int top = topLeft.y();
    int right = bottomRight.x();
    int bottom = bottomRight.y();
    // A left or top edge stops once the widget would no longer be larger than its minimum, and the
    // opposite edge stays; right and bottom follow the pointer and the minimum size holds them.
    const auto moveLeft = [&] {
        // With the right edge at 299 and a minimum width of 150, a pointer at 148 gives 151 and
        // moves the edge; one at 149 gives 150 and leaves it.
        if (bottomRight.x() - global.x() > minimumWidth())
            left = global.x();
    };
    const auto moveTop = [&] {
        if (bottomRight.y() - global.y() > minimumHeight())
            top = global.y();
    };
    const auto moveRight = [&] { right = global.x() - 1; };
    const auto moveBottom = [&] { bottom = global.y() - 1; };
    switch (m_region) {
    case Left: moveLeft(); break;
    case Right: moveRight(); break;
    case Top: moveTop(); break;
    case Bottom: moveBottom(); break;
    case TopLeft: moveLeft(); moveTop(); break;
    case BottomLeft: moveLeft(); moveBottom(); break;
    case BottomRight: moveRight(); moveBottom(); break;
    case TopRight: moveRight(); moveTop(); break;
    default: return;
    }
    const QRect rect(QPoint(left, top), QPoint(right, bottom));
    setGeometry(rect);
    emit on_resizeWidget_signal(rect);
}

void KtStretchWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPos();
    if (m_pressed && m_region == NoRegion) {
        // Pressed at (500, 300) with the widget at (400, 250), the offset is (100, 50); a pointer
        // at (520, 310) then puts the widget at (420, 260).
        move(global - m_dragOffset);
        event->accept();
        emit on_moveWidget_signal();
    } else if (m_pressed) {
        resizeTowards(global);
    } else {
        hitTest(global);
    }
    QWidget::mouseMoveEvent(event);
}

void KtStretchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button during a drag must not end it.
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    // The region stays until the next hover move: a press without moving resizes the same edge.
    if (m_region != NoRegion)
        setCursor(Qt::ArrowCursor);
}
