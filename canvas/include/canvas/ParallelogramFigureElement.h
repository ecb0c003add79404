#pragma once
// A parallelogram (figureType 17) in its box, leaning right by a quarter of its width.

#include "canvas/BoxFigureElement.h"
#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT ParallelogramFigureElement : public BoxFigureElement
{
public:
    explicit ParallelogramFigureElement(QGraphicsItem* parent = nullptr);

    IElement* clone() const override;
};
