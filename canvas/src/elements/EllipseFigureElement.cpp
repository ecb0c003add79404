#include "canvas/EllipseFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

EllipseFigureElement::EllipseFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Ellipse, Shape::Ellipse, parent)
{
}

IElement* EllipseFigureElement::clone() const
{
    auto* copy = new EllipseFigureElement;
    copyFigureTo(copy);
    return copy;
}
