/*
 * Outlines a triangular pyramid from four corners given as shares of the box, and adds the two
 * inner edges, one in front and one behind.
 */
#include "canvas/TriangularPyramidFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

TriangularPyramidFigureElement::TriangularPyramidFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_TriangularPyramid, parent)
{
    setOutline([this] {
        const QRectF b = rect();
        return closedPolygon({at(b, 0.45, 0), at(b, 0, 0.75), at(b, 0.4, 1), at(b, 1, 0.7)});
    }, true);
    // Each edge joins two opposite outline corners, so these shares must change together with
    // those above.
    setEdges([this] { return lines({{at(rect(), 0.45, 0), at(rect(), 0.4, 1)}}); },
             [this] { return lines({{at(rect(), 0, 0.75), at(rect(), 1, 0.7)}}); });
}

IElement* TriangularPyramidFigureElement::clone() const
{
    return cloneInto(new TriangularPyramidFigureElement);
}
