#pragma once
// A triangular pyramid (figureType 30) in its box: the apex on top, the base triangle below, its
// back edge dashed.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT TriangularPyramidFigureElement : public BoxFigureElement
{
public:
    explicit TriangularPyramidFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
