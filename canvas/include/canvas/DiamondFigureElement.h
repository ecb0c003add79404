#pragma once
// A diamond (figureType 27), two pyramids on one square base, in its box: the apexes at the middle of
// the top and of the bottom, the edges behind dashed.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT DiamondFigureElement : public BoxFigureElement
{
public:
    explicit DiamondFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
