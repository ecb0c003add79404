/*
 * Draws a cylinder from two equal ellipses at the top and bottom of the box, with the front of the
 * upper rim as visible edge and the back of the lower rim as hidden edge.
 */
#include "canvas/CylinderFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

namespace {

QRectF topOf(const QRectF& b)
{
    // The width limit keeps the rims flat in a tall box: 100 by 400 gives min(120, 50) = 50.
    const double depth = qMin(b.height() * 0.3, b.width() * 0.5);
    return QRectF(b.left(), b.top(), b.width(), depth);
}

} // namespace

CylinderFigureElement::CylinderFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Cylinder, parent)
{
    setOutline([this] {
        const QRectF b = rect();
        const QRectF top = topOf(b);
        const QRectF bottom = top.translated(0, b.height() - top.height());
        QPainterPath path(QPointF(b.left(), top.center().y()));
        path.lineTo(b.left(), bottom.center().y());
        continueWithFrontHalf(path, bottom);
        path.lineTo(b.right(), top.center().y());
        // Runs over the back of the top rim from right to left, ending where the path began.
        path.arcTo(top, 0, 180);
        path.closeSubpath();
        return path;
    }, true);
    setEdges([this] { return frontHalf(topOf(rect())); }, [this] {
        const QRectF b = rect();
        const QRectF top = topOf(b);
        return backHalf(top.translated(0, b.height() - top.height()));
    });
}

IElement* CylinderFigureElement::clone() const
{
    return cloneInto(new CylinderFigureElement);
}
