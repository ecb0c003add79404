#pragma once
// A cylinder (figureType 26) in its box: an ellipse at the top and one at the bottom, whose back half
// is dashed.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT CylinderFigureElement : public BoxFigureElement
{
public:
    explicit CylinderFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
