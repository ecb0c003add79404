/*
 * Draws a triangle with its apex midway along the top of the box and its base along the bottom.
 * The outline callback reads rect() afresh whenever it runs.
 */
#include "canvas/IsoscelesTriangleFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

IsoscelesTriangleFigureElement::IsoscelesTriangleFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_IsoscelesTriangle, parent)
{
    setOutline([this] {
        const QRectF b = rect();
        return closedPolygon({at(b, 0.5, 0), at(b, 1, 1), at(b, 0, 1)});
    }, true);
}

IElement* IsoscelesTriangleFigureElement::clone() const
{
    return cloneInto(new IsoscelesTriangleFigureElement);
}
