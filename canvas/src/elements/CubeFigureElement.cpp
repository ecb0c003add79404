/*
 * Draws a cube as a six-corner silhouette with three visible and three hidden edges inside it.
 * Each builder works out the corners afresh from the current rect, so silhouette and edges stay in
 * step after a box change.
 */
#include "canvas/CubeFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

namespace {

// The eight corners of the cube drawn in box; the faces are offset by a third of the shorter side.
struct Corners
{
    explicit Corners(const QRectF& b)
    {
        // A 90 by 60 box at the origin gives depth 20, a 70 by 40 front face at (0, 20) and a back
        // face at (20, 0), which together just fill the box.
        const double depth = qMin(b.width(), b.height()) / 3;
        const QRectF front(b.x(), b.y() + depth, b.width() - depth, b.height() - depth);
        const QRectF back = front.translated(depth, -depth);
        frontTopLeft = front.topLeft();
        frontTopRight = front.topRight();
        frontBottomLeft = front.bottomLeft();
        frontBottomRight = front.bottomRight();
        backTopLeft = back.topLeft();
        backTopRight = back.topRight();
        backBottomLeft = back.bottomLeft();
        backBottomRight = back.bottomRight();
    }
    QPointF frontTopLeft, frontTopRight, frontBottomLeft, frontBottomRight;
    QPointF backTopLeft, backTopRight, backBottomLeft, backBottomRight;
};

} // namespace

CubeFigureElement::CubeFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Cube, parent)
{
    setOutline([this] {
        const Corners c(rect());
        return closedPolygon({c.frontBottomLeft, c.frontTopLeft, c.backTopLeft, c.backTopRight, c.backBottomRight,
                              c.frontBottomRight});
    }, true);
    // The visible edges meet at the front top right corner and the hidden ones at the back bottom
    // left, the two corners the silhouette leaves out.
    setEdges([this] {
        const Corners c(rect());
        return lines({{c.frontTopRight, c.frontTopLeft}, {c.frontTopRight, c.frontBottomRight},
                      {c.frontTopRight, c.backTopRight}});
    }, [this] {
        const Corners c(rect());
        return lines({{c.backBottomLeft, c.backTopLeft}, {c.backBottomLeft, c.backBottomRight},
                      {c.backBottomLeft, c.frontBottomLeft}});
    });
}

IElement* CubeFigureElement::clone() const
{
    return cloneInto(new CubeFigureElement);
}
