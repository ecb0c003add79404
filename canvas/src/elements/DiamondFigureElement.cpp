/*
 * Draws a four-cornered outline whose corners are each joined to two inner points, one in front
 * with solid lines and one behind with hidden lines.
 */
#include "canvas/DiamondFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

DiamondFigureElement::DiamondFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Diamond, parent)
{
    setOutline([this] {
        const QRectF b = rect();
        return closedPolygon({at(b, 0.5, 0), at(b, 0, 0.5), at(b, 0.5, 1), at(b, 1, 0.5)});
    }, true);
    setEdges([this] {
        const QRectF b = rect();
        // In a 100 by 100 box this is (40, 62); the back point (60, 38) mirrors it through the
        // centre.
        const QPointF front = at(b, 0.4, 0.62);
        return lines({{at(b, 0.5, 0), front}, {front, at(b, 0.5, 1)}, {at(b, 0, 0.5), front}, {front, at(b, 1, 0.5)}});
    }, [this] {
        const QRectF b = rect();
        const QPointF back = at(b, 0.6, 0.38);
        return lines({{at(b, 0.5, 0), back}, {back, at(b, 0.5, 1)}, {at(b, 0, 0.5), back}, {back, at(b, 1, 0.5)}});
    });
}

IElement* DiamondFigureElement::clone() const
{
    return cloneInto(new DiamondFigureElement);
}
