/*
 * Shows a finished stroke as one fixed path that fades out by itself. The constructor builds the
 * path and starts a repeating timer; each tick lowers the opacity, and the item deletes itself
 * when none is left.
 */
#include "modes/LaserTrailItem.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/Rendering.h"

#include <QPainter>

namespace {

// Above every element of the page, as the live stroke.
constexpr double kTrailOnTop = 1e12;
// The trail fades in this many steps of this many milliseconds.
constexpr int kFadeSteps = 20;
// 20 steps of 50 ms fade the trail in about one second.
constexpr int kFadeStepMs = 50;

} // namespace

LaserTrailItem::LaserTrailItem(const QColor& color, double width, const QList<QPointF>& points)
    : m_pen(color, qMax(width, 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
{
    // Presses pass through to what lies beneath the trail.
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(kTrailOnTop);
    if (!points.isEmpty()) {
        m_path.moveTo(points.first());
        for (int i = 1; i < points.size(); ++i)
            m_path.lineTo(points.at(i));
        // A tap shows as a dot.
        if (points.size() == 1)
            m_path.lineTo(points.first());
    }
    connect(&m_timer, &QTimer::timeout, this, &LaserTrailItem::fade);
    m_timer.start(kFadeStepMs);
}

int LaserTrailItem::type() const
{
    return Q_CANVAS_ENUM::InternalItem_LaserTrail;
}

QRectF LaserTrailItem::boundingRect() const
{
    // The path's rectangle ignores the pen: a width of 4 needs 2 + 1 = 3 more on each side.
    const double half = m_pen.widthF() / 2 + 1;
    return m_path.boundingRect().adjusted(-half, -half, half, half);
}

void LaserTrailItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    if (!isBoardViewport(widget))
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(m_pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_path);
}

void LaserTrailItem::fade()
{
    const double next = opacity() - 1.0 / kFadeSteps;
    if (next <= 0) {
        m_timer.stop();
        // Deferred because this runs inside a signal of m_timer, a member destroyed with the item.
        deleteLater();
        return;
    }
    setOpacity(next);
}
