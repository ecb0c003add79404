#pragma once
// A five-pointed star (figureType 23) filling its box, a point on top.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT StarFigureElement : public BoxFigureElement
{
public:
    explicit StarFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
