#pragma once
// A sphere (figureType 31) filling its box, with its equator; the equator's back half is dashed.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT SphereFigureElement : public BoxFigureElement
{
public:
    explicit SphereFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
