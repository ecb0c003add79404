#pragma once
// An angle mark (figureType 34): two legs of the radius's length from the vertex, a small arc
// between them and, when showDegree is true, the size of the angle in degrees beside the arc.
// Degrees run counter-clockwise; the start angle may be negative or unreduced (355, 720), the span
// 0. The vertex is in item coordinates, which are the page's until the element is moved.

#include "canvas/CanvasGlobal.h"
#include "canvas/FigureElement.h"

#include <memory>

class CANVAS_EXPORT AngleFigureElement : public FigureElement
{
public:
    AngleFigureElement(const QPointF& vertex, qreal radius, qreal startAngle, qreal spanAngle,
                       bool showDegree, QGraphicsItem* parent = nullptr);
    ~AngleFigureElement() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    IElement* clone() const override;

    QPointF vertex() const;
    qreal radius() const;
    qreal startAngle() const;
    qreal spanAngle() const;
    bool showsDegree() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
