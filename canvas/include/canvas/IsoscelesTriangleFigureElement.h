#pragma once
// An isosceles triangle (figureType 18) in its box: the apex at the middle of the top, the base along
// the bottom.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT IsoscelesTriangleFigureElement : public BoxFigureElement
{
public:
    explicit IsoscelesTriangleFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
