#pragma once
// A hemisphere (figureType 29) in its box: the dome on top of an elliptic base whose back half is
// dashed.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT HemisphereFigureElement : public BoxFigureElement
{
public:
    explicit HemisphereFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
