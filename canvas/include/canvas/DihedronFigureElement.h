#pragma once
// A dihedral angle (figureType 28) in its box: two half-planes, drawn as parallelograms, that meet
// along a common edge on the left.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT DihedronFigureElement : public BoxFigureElement
{
public:
    explicit DihedronFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
