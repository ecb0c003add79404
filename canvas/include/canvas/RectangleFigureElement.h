#pragma once
// A rectangle figure (figureType 15): the box itself. setRect and rect come from the box base.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT RectangleFigureElement : public BoxFigureElement
{
public:
    explicit RectangleFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
