#pragma once
// A cube (figureType 24) in its box: the front face at the bottom left, the back face at the top
// right, its hidden edges dashed.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT CubeFigureElement : public BoxFigureElement
{
public:
    explicit CubeFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
