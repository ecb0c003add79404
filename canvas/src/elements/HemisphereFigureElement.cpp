/*
 * Draws a dome over a flat base ellipse: the outline joins the dome's upper half to the base's
 * front half, and the base's back half is the hidden edge.
 */
#include "canvas/HemisphereFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

namespace {

QRectF hemisphereBaseOf(const QRectF& b)
{
    const double depth = qMin(b.height() * 0.4, b.width() * 0.5);
    return QRectF(b.left(), b.bottom() - depth, b.width(), depth);
}

} // namespace

HemisphereFigureElement::HemisphereFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Hemisphere, parent)
{
    setOutline([this] {
        const QRectF b = rect();
        const QRectF base = hemisphereBaseOf(b);
        // The dome's middle must meet the base's: in a 100 by 100 box the base centre is at 80, so
        // the dome is 160 high.
        const QRectF dome(b.left(), b.top(), b.width(), 2 * (base.center().y() - b.top()));
        QPainterPath path;
        path.arcMoveTo(dome, 0);
        path.arcTo(dome, 0, 180);
        continueWithFrontHalf(path, base);
        path.closeSubpath();
        return path;
    }, true);
    setEdges(nullptr, [this] { return backHalf(hemisphereBaseOf(rect())); });
}

IElement* HemisphereFigureElement::clone() const
{
    return cloneInto(new HemisphereFigureElement);
}
