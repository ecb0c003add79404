/*
 * Draws a growing stroke piece by piece, so that a long one stays cheap to extend. addPoint
 * appends a point, enlarges the bounds in large steps when the stroke leaves them and asks for a
 * repaint of the new piece only; paint then draws just the pieces that touch the exposed area.
 * Both rely on pieceRect for the area of a piece.
 */
#include "modes/StrokePreviewItem.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/Rendering.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

// How far the bounds grow beyond the stroke each time it leaves them, in scene pixels.
constexpr double kGrowth = 256;
// Above every element of the page.
constexpr double kPreviewOnTop = 1e12;

} // namespace

StrokePreviewItem::StrokePreviewItem(const QColor& color, double width, const QPointF& start)
    : m_pen(color, qMax(width, 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
    , m_points(QVector<QPointF>{start})
{
    // Without this flag exposedRect would be the whole bounding rectangle, and paint would draw
    // every piece each time.
    setFlag(ItemUsesExtendedStyleOption);
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(kPreviewOnTop);
    m_bounds = pieceRect(0).adjusted(-kGrowth, -kGrowth, kGrowth, kGrowth);
}

int StrokePreviewItem::type() const
{
    return Q_CANVAS_ENUM::InternalItem_StrokePreview;
}

QRectF StrokePreviewItem::boundingRect() const
{
    return m_bounds;
}

QRectF StrokePreviewItem::pieceRect(int end) const
{
    const QPointF& to = m_points[end];
    const QPointF& from = m_points[qMax(0, end - 1)];
    // With a width of 4 half is 3, so a piece from (0, 0) to (10, 0) covers (-3, -3) to (13, 3).
    // For end 0 both ends are the first point, which gives the square around the dot.
    const double half = m_pen.widthF() / 2 + 1;
    return QRectF(from, to).normalized().adjusted(-half, -half, half, half);
}

void StrokePreviewItem::addPoint(const QPointF& point)
{
    m_points.append(point);
    const QRectF piece = pieceRect(m_points.size() - 1);
    if (!m_bounds.contains(piece)) {
        // Has to come before m_bounds changes, because the scene must learn of the change while
        // boundingRect still returns the old bounds.
        prepareGeometryChange();
        m_bounds |= piece.adjusted(-kGrowth, -kGrowth, kGrowth, kGrowth);
    }
    update(piece);
}

void StrokePreviewItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!isBoardViewport(widget))
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(m_pen);
    const QRectF exposed = option->exposedRect;
    if (m_points.size() == 1) {
        painter->drawPoint(m_points.first());
        return;
    }
    // Only the pieces the repaint needs: the stroke may be long.
    for (int i = 1; i < m_points.size(); ++i) {
        if (pieceRect(i).intersects(exposed))
            painter->drawLine(m_points[i - 1], m_points[i]);
    }
}
