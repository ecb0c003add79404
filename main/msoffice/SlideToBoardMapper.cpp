/*
 * Converts slide points, sizes and rectangles to board view coordinates, using per-axis scales
 * fixed at construction or, once uniform scaling is set, their average.
 */
#include "msoffice/SlideToBoardMapper.h"

// The average is computed from both scales, so it must stay declared after them in the class.
SlideToBoardMapper::SlideToBoardMapper(const QRectF& source, const QRectF& target)
    : m_sourceRect(source)
    , m_targetRect(target)
    , m_scaleX(target.width() / source.width())
    , m_scaleY(target.height() / source.height())
    , m_averageScale((m_scaleX + m_scaleY) * 0.5)
{
}

QPointF SlideToBoardMapper::mapPoint(const QPointF& point) const
{
    // With scales 2 and 1 (average 1.5) and a target at (100, 50), point (10, 20) gives (120, 70),
    // or (115, 80) when uniform.
    const double sx = m_uniformScale ? m_averageScale : m_scaleX;
    const double sy = m_uniformScale ? m_averageScale : m_scaleY;
    return QPointF(m_targetRect.x() + point.x() * sx, m_targetRect.y() + point.y() * sy);
}

QSizeF SlideToBoardMapper::mapSize(const QSizeF& size) const
{
    const double sx = m_uniformScale ? m_averageScale : m_scaleX;
    const double sy = m_uniformScale ? m_averageScale : m_scaleY;
    return QSizeF(size.width() * sx, size.height() * sy);
}

QRectF SlideToBoardMapper::mapRect(const QRectF& rect) const
{
    // Subtracting the mapped corners cancels the target's offset and leaves the scaled size.
    const QPointF topLeft = mapPoint(rect.topLeft());
    const QPointF bottomRight = mapPoint(QPointF(rect.x() + rect.width(), rect.y() + rect.height()));
    return QRectF(topLeft, QSizeF(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}
