#include "canvas/RectangleFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

RectangleFigureElement::RectangleFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Rectangle, Shape::Rectangle, parent)
{
}

IElement* RectangleFigureElement::clone() const
{
    auto* copy = new RectangleFigureElement;
    copyFigureTo(copy);
    return copy;
}
