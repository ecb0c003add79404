/*
 * Supplies the base class with an outline function that reads rect() when it is called, so the
 * path follows the current box.
 */
#include "canvas/RectangleFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

RectangleFigureElement::RectangleFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Rectangle, parent)
{
    setOutline([this] {
        QPainterPath path;
        path.addRect(rect());
        return path;
    }, true);
}

IElement* RectangleFigureElement::clone() const
{
    return cloneInto(new RectangleFigureElement);
}
