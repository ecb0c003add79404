#pragma once
// A cone (figureType 25) in its box: the apex at the middle of the top, the base an ellipse along the
// bottom whose back half is dashed.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT ConeFigureElement : public BoxFigureElement
{
public:
    explicit ConeFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
