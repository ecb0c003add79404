#pragma once
// An angle mark (figureType 34): two legs from the vertex and an arc between them, with the
// degree label when showDegree is true. The start angle may be negative or unreduced, the span 0.

#include "canvas/CanvasGlobal.h"
#include "canvas/FigureElement.h"

#include <memory>

class CANVAS_EXPORT AngleFigureElement : public FigureElement
{
public:
    AngleFigureElement(const QPointF& vertex, qreal radius, qreal startAngle, qreal spanAngle,
                       bool showDegree, QGraphicsItem* parent = nullptr);
    ~AngleFigureElement() override;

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
