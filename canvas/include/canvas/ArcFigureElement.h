#pragma once
// A circular arc (figureType 33). Angles are in degrees, counter-clockwise positive and unbounded
// (negative, above 360, a span of 0): a span beyond a whole turn draws the whole circle, a span of
// 0 the dot at the start. Until the corner setters place it, the circle is centred on the item's
// origin. Never filled.

#include "canvas/CanvasGlobal.h"
#include "canvas/FigureElement.h"

#include <memory>

class CANVAS_EXPORT ArcFigureElement : public FigureElement
{
public:
    ArcFigureElement(qreal radius, qreal startAngle, qreal spanAngle, qreal strokeWidth,
                     QGraphicsItem* parent = nullptr);
    ~ArcFigureElement() override;

    IElement* clone() const override;
    void setTopLeftPoint(const QPointF& point) override;
    void setBottomRightPoint(const QPointF& point) override;

    void setSpanAngle(qreal degrees);
    qreal spanAngle() const;
    qreal startAngle() const;
    // The circle the arc lies on: centred in the box of the corner setters, of its shorter side.
    qreal radius() const;
    QPointF centre() const;  // item coordinates

private:
    struct Private;
    std::unique_ptr<Private> d;
};
