/*
 * Draws a cone as a closed outline from the apex down the left side, round the front of the base
 * and back up, with the base's back half as hidden edge.
 */
#include "canvas/ConeFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

namespace {

QRectF coneBaseOf(const QRectF& b)
{
    // A box 100 wide and 200 high gives min(60, 50) = 50.
    const double depth = qMin(b.height() * 0.3, b.width() * 0.5);
    return QRectF(b.left(), b.bottom() - depth, b.width(), depth);
}

} // namespace

ConeFigureElement::ConeFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Cone, parent)
{
    setOutline([this] {
        const QRectF b = rect();
        const QRectF base = coneBaseOf(b);
        QPainterPath path(at(b, 0.5, 0));
        path.lineTo(base.left(), base.center().y());
        continueWithFrontHalf(path, base);
        path.closeSubpath();
        return path;
    }, true);
    setEdges(nullptr, [this] { return backHalf(coneBaseOf(rect())); });
}

IElement* ConeFigureElement::clone() const
{
    return cloneInto(new ConeFigureElement);
}
