/*
 * Draws the ellipse that fills the figure's rect as a closed outline, with no inner or hidden
 * edges.
 */
#include "canvas/EllipseFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

EllipseFigureElement::EllipseFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Ellipse, parent)
{
    setOutline([this] {
        QPainterPath path;
        path.addEllipse(rect());
        return path;
    }, true);
}

IElement* EllipseFigureElement::clone() const
{
    return cloneInto(new EllipseFigureElement);
}
