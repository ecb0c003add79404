/*
 * Draws a parallelogram whose top edge is shifted right by a quarter of the box width. The outline
 * callback reads rect() afresh whenever it runs.
 */
#include "canvas/ParallelogramFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

ParallelogramFigureElement::ParallelogramFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Parallelogram, parent)
{
    setOutline([this] {
        const QRectF b = rect();
        return closedPolygon({at(b, 0.25, 0), at(b, 1, 0), at(b, 0.75, 1), at(b, 0, 1)});
    }, true);
}

IElement* ParallelogramFigureElement::clone() const
{
    return cloneInto(new ParallelogramFigureElement);
}
