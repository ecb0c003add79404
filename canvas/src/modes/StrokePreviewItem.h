#pragma once
// The live stroke of a pen that the engine draws itself, shown while the contact is down and
// removed when the stroke has become its element. Each new point repaints only its own piece,
// so drawing costs the same on a full page as on an empty one. A decoration: it paints on the
// board's viewport only, never into thumbnails or exports.

#include <QGraphicsItem>
#include <QPen>
#include <QPolygonF>

class StrokePreviewItem : public QGraphicsItem
{
public:
    StrokePreviewItem(const QColor& color, double width, const QPointF& start);

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void addPoint(const QPointF& point);

private:
    QRectF pieceRect(int end) const;

    QPen m_pen;
    QPolygonF m_points;
    // Grows ahead of the stroke in steps: a change of the bounds repaints the whole item.
    QRectF m_bounds;
};
