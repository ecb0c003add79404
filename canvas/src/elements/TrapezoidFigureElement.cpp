/*
 * Outlines a trapezoid from corners given as shares of the box: the top side spans its middle half
 * and the base its full width, so a box 200 wide has a top 100 wide.
 */
#include "canvas/TrapezoidFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

TrapezoidFigureElement::TrapezoidFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Trapezoid, parent)
{
    setOutline([this] {
        const QRectF b = rect();
        return closedPolygon({at(b, 0.25, 0), at(b, 0.75, 0), at(b, 1, 1), at(b, 0, 1)});
    }, true);
}

IElement* TrapezoidFigureElement::clone() const
{
    return cloneInto(new TrapezoidFigureElement);
}
