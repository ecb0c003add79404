#pragma once
// One filled polygon piece of a pen stroke on the camera's annotation scene: a capsule along one
// step of the pointer, or what an erase left of one. It belongs to the proxy of the drawing step
// that made it and, once its stroke is finished, to that stroke's group (KtMarkElement). Neither
// selectable nor movable; its shape is its bounding rectangle, so hit tests and the eraser's
// search work on rectangles.

#include <QGraphicsPolygonItem>
#include <QLineF>

class KtMarkElement;
class StrokeProxy;

class MarkPolygonElement : public QGraphicsPolygonItem
{
public:
    explicit MarkPolygonElement(QGraphicsItem* parent = nullptr);
    MarkPolygonElement(const QPolygonF& polygon, QGraphicsItem* parent = nullptr);
    // The capsule of width along line.
    MarkPolygonElement(const QLineF& line, double width);
    // Leaves its proxy (which goes when it was the last piece).
    ~MarkPolygonElement() override;

    // A bar of width w along line with half-disc ends; a line of no length gives a disc of
    // diameter w. The pen's pieces and the eraser's sweep are this shape.
    static QPolygonF capsule(const QLineF& line, double w);

    // A solid fill without outline.
    void setColor(const QColor& color);
    // Leaves the current proxy, then joins proxy (null: none).
    void setStrokeProxy(StrokeProxy* proxy);
    StrokeProxy* strokeProxy() const { return m_proxy; }
    // The finished stroke it belongs to; null while its stroke is being drawn.
    void setMarkElement(KtMarkElement* mark) { m_mark = mark; }
    KtMarkElement* markElement() const { return m_mark; }

    QPainterPath shape() const override;

private:
    void setFixed();

    StrokeProxy* m_proxy = nullptr;
    KtMarkElement* m_mark = nullptr;
};
