/*
 * Turns pointer positions or a pinch factor into an item's new scene transform. start() takes a
 * snapshot of the rectangle, transform and press point, and transformAt() and pinchedBy() work
 * from that snapshot, never from their own last result, so rounding does not build up over a long
 * drag. Both are const and can be called in any order once start() has run. Scaling by handle and
 * by pinch share scaledAbout() and differ in the fixed point they pass.
 */
#include "frames/FrameDrag.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

// Never yields Pinch, which has no handle: a caller passes that kind to start() itself.
FrameDrag::Kind FrameDrag::kindOf(int handle)
{
    switch (handle) {
    case Q_CANVAS_ENUM::Handle_Body:
        return Kind::Move;
    case Q_CANVAS_ENUM::Handle_Rotate:
        return Kind::Rotate;
    case Q_CANVAS_ENUM::Handle_TopLeft:
    case Q_CANVAS_ENUM::Handle_TopMid:
    case Q_CANVAS_ENUM::Handle_TopRight:
    case Q_CANVAS_ENUM::Handle_RightMid:
    case Q_CANVAS_ENUM::Handle_BottomRight:
    case Q_CANVAS_ENUM::Handle_BottomMid:
    case Q_CANVAS_ENUM::Handle_BottomLeft:
    case Q_CANVAS_ENUM::Handle_LeftMid:
        return Kind::Scale;
    default:
        return Kind::None;
    }
}

void FrameDrag::start(Kind kind, int handle, const QRectF& local, const QTransform& sceneTransform,
                      const QPointF& scenePress, const QSizeF& minimum, bool proportional)
{
    m_kind = kind;
    m_handle = handle;
    m_local = local;
    m_start = sceneTransform;
    bool invertible = false;
    m_startInverse = sceneTransform.inverted(&invertible);
    if (!invertible)
        m_kind = Kind::None;  // a flattened item cannot be dragged back into shape
    m_press = scenePress;
    m_minimum = minimum;
    m_proportional = proportional;
}

// The anchor keeps its place: with anchor x 100 and sx 2, local x 100 stays at 100 while 150 goes
// to 200.
QTransform FrameDrag::scaledAbout(const QPointF& anchor, double sx, double sy) const
{
    // Row vectors: first the local scale about the anchor, then the item's own placement.
    return QTransform::fromTranslate(-anchor.x(), -anchor.y()) * QTransform::fromScale(sx, sy)
        * QTransform::fromTranslate(anchor.x(), anchor.y()) * m_start;
}

QTransform FrameDrag::transformAt(const QPointF& scenePos) const
{
    switch (m_kind) {
    case Kind::Move: {
        // Appended after m_start, the shift is in scene units, so the item's own turn or scale
        // does not bend it.
        const QPointF delta = scenePos - m_press;
        return m_start * QTransform::fromTranslate(delta.x(), delta.y());
    }
    case Kind::Rotate: {
        const QPointF centre = m_start.map(m_local.center());
        const QPointF from = m_press - centre;
        const QPointF to = scenePos - centre;
        // A pointer on the centre gives no direction to turn towards.
        if (qFuzzyIsNull(to.x()) && qFuzzyIsNull(to.y()))
            return m_start;
        // The difference may pass 180 degrees without harm: from 170 to -170 gives -340, the same
        // turn as 20.
        const double degrees = qRadiansToDegrees(std::atan2(to.y(), to.x()) - std::atan2(from.y(), from.x()));
        return m_start * QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(degrees)
            * QTransform::fromTranslate(centre.x(), centre.y());
    }
    case Kind::Scale:
        break;
    default:
        return m_start;
    }
    // The handle's travel in the item's own units: a handle grabbed off its middle does not jump.
    const QPointF travel = m_startInverse.map(scenePos) - m_startInverse.map(m_press);
    const QRectF& r = m_local;
    bool left = false, right = false, top = false, bottom = false;
    switch (m_handle) {
    case Q_CANVAS_ENUM::Handle_TopLeft: left = top = true; break;
    case Q_CANVAS_ENUM::Handle_TopMid: top = true; break;
    case Q_CANVAS_ENUM::Handle_TopRight: right = top = true; break;
    case Q_CANVAS_ENUM::Handle_RightMid: right = true; break;
    case Q_CANVAS_ENUM::Handle_BottomRight: right = bottom = true; break;
    case Q_CANVAS_ENUM::Handle_BottomMid: bottom = true; break;
    case Q_CANVAS_ENUM::Handle_BottomLeft: left = bottom = true; break;
    case Q_CANVAS_ENUM::Handle_LeftMid: left = true; break;
    default: return m_start;
    }
    // The side opposite the handle stays where it is.
    const QPointF anchor(left ? r.right() : r.left(), top ? r.bottom() : r.top());
    // An axis the handle does not move keeps factor 1.
    double sx = 1.0;
    double sy = 1.0;
    // Never through the anchor and never below the minimum; a rectangle already smaller than the
    // minimum may grow but not shrink.
    if ((left || right) && r.width() > 0) {
        const double wanted = left ? r.width() - travel.x() : r.width() + travel.x();
        // Width 100, minimum 30, right handle moved by -90: wanted is 10, the floor 30, so sx is
        // 0.3.
        sx = std::max(wanted, std::min(r.width(), m_minimum.width())) / r.width();
    }
    if ((top || bottom) && r.height() > 0) {
        const double wanted = top ? r.height() - travel.y() : r.height() + travel.y();
        sy = std::max(wanted, std::min(r.height(), m_minimum.height())) / r.height();
    }
    // The larger factor wins, so neither side falls below its floor.
    if (m_proportional && (left || right) && (top || bottom))
        sx = sy = std::max(sx, sy);
    return scaledAbout(anchor, sx, sy);
}

QTransform FrameDrag::pinchedBy(double factor) const
{
    // Written as a negation so that NaN is turned away too.
    if (m_kind != Kind::Pinch || !(factor > 0))
        return m_start;
    const QRectF& r = m_local;
    double s = factor;
    // The smaller side stops at the minimum, as with the handles.
    if (r.width() > 0 && r.height() > 0) {
        // For 200 x 50 with minimum 30 x 30 this is max(0.15, 0.6) = 0.6, so the height stops at
        // 30.
        const double least = std::max(std::min(1.0, m_minimum.width() / r.width()), std::min(1.0, m_minimum.height() / r.height()));
        s = std::max(s, least);
    }
    return scaledAbout(r.center(), s, s);
}
