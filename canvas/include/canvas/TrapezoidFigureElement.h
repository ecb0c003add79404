#pragma once
// A trapezoid (figureType 16) in its box: the top side half as long as the bottom one.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT TrapezoidFigureElement : public BoxFigureElement
{
public:
    explicit TrapezoidFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
