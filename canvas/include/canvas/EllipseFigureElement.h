#pragma once
// An ellipse or circle figure (figureType 14, or 13 for a circle), inside its box: setRect and
// rect (the bounding rectangle) come from the box base.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT EllipseFigureElement : public BoxFigureElement
{
public:
    explicit EllipseFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
