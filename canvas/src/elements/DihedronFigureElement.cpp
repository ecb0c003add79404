/*
 * Draws two parallelograms hinged on the side from (0, 1) to (0.3, 0.6) of the box; both outlines
 * contain that side, so the fold shows without any separate edges.
 */
#include "canvas/DihedronFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

DihedronFigureElement::DihedronFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Dihedron, parent)
{
    setOutline([this] {
        const QRectF b = rect();
        QPainterPath path = closedPolygon({at(b, 0, 1), at(b, 0.7, 1), at(b, 1, 0.6), at(b, 0.3, 0.6)});
        path.addPath(closedPolygon({at(b, 0, 1), at(b, 0.25, 0.4), at(b, 0.55, 0), at(b, 0.3, 0.6)}));
        path.setFillRule(Qt::WindingFill);
        return path;
    }, true);
}

IElement* DihedronFigureElement::clone() const
{
    return cloneInto(new DihedronFigureElement);
}
