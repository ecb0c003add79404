#pragma once
// Maps a slide, measured in the presentation's points from its top-left corner, into the
// rectangle of the board view that shows it: each axis by its own scale, or both by their average
// (uniform). The imports build one per presentation from the slide and its place on the board
// (fitRectKeepAspect). Double precision, fractions kept; callers round to whole pixels. A source of
// zero width or height gives infinite scales: callers pass real rectangles. Plain value.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class SlideToBoardMapper
{
public:
    // Both rectangles empty, every scale 1, not uniform.
    SlideToBoardMapper() = default;
    // source: the slide (0, 0, width, height); target: where it lies in the board view.
    SlideToBoardMapper(const QRectF& source, const QRectF& target);

    void setUniformScale(bool uniform) { m_uniformScale = uniform; }
    bool uniformScale() const { return m_uniformScale; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double averageScale() const { return m_averageScale; }
    QRectF sourceRect() const { return m_sourceRect; }
    QRectF targetRect() const { return m_targetRect; }

    // A point of the slide in board view coordinates (the source's own position is not taken off).
    QPointF mapPoint(const QPointF& point) const;
    QSizeF mapSize(const QSizeF& size) const;
    // Its two corners mapped.
    QRectF mapRect(const QRectF& rect) const;

private:
    QRectF m_sourceRect;
    QRectF m_targetRect;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    bool m_uniformScale = false;
    double m_averageScale = 1.0;
};
