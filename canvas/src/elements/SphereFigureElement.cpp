/*
 * Outlines an ellipse filling the box and adds an equator across it, split into a front and a back
 * half so that the two can be drawn differently.
 */
#include "canvas/SphereFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

namespace {

QRectF equatorOf(const QRectF& b)
{
    // In a box 100 high with its top at 0, the band is 30 deep and runs from 35 to 65.
    const double depth = b.height() * 0.3;
    return QRectF(b.left(), b.center().y() - depth / 2, b.width(), depth);
}

} // namespace

SphereFigureElement::SphereFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Sphere, parent)
{
    setOutline([this] {
        QPainterPath path;
        path.addEllipse(rect());
        return path;
    }, true);
    setEdges([this] { return frontHalf(equatorOf(rect())); }, [this] { return backHalf(equatorOf(rect())); });
}

IElement* SphereFigureElement::clone() const
{
    return cloneInto(new SphereFigureElement);
}
