#include "canvas/ArcFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QPen>

namespace {

// The arc of span degrees from start on the circle in box (its centre, its shorter side).
// Beyond a whole turn an arc is the whole circle; a span of 0 is the one point at the start,
// which the round cap shows as a dot.
QPainterPath arcPath(const QRectF& box, qreal start, qreal span)
{
    const double radius = qMin(box.width(), box.height()) / 2;
    const QRectF circle(box.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    QPainterPath path;
    path.arcMoveTo(circle, start);
    if (span == 0)
        path.lineTo(path.currentPosition() + QPointF(0.01, 0));  // a line of no length paints nothing
    else
        path.arcTo(circle, start, qBound<qreal>(-360, span, 360));
    return path;
}

} // namespace

struct ArcFigureElement::Private
{
    qreal startAngle = 0;
    qreal spanAngle = 0;
};

ArcFigureElement::ArcFigureElement(qreal radius, qreal startAngle, qreal spanAngle, qreal strokeWidth,
                                   QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
    d->startAngle = qIsFinite(startAngle) ? startAngle : 0;
    d->spanAngle = qIsFinite(spanAngle) ? spanAngle : 0;
    const qreal r = qIsFinite(radius) ? qAbs(radius) : 0;
    setFigureType(Q_CANVAS_ENUM::FigureType_CurveLine);
    setBox(QRectF(-r, -r, 2 * r, 2 * r));
    setOutline([this] { return arcPath(box(), d->startAngle, d->spanAngle); }, false);
    setLineWidth(strokeWidth);
}

ArcFigureElement::~ArcFigureElement() = default;

IElement* ArcFigureElement::clone() const
{
    auto* copy = new ArcFigureElement(0, d->startAngle, d->spanAngle, pen().widthF());
    copyFigureTo(copy);
    return copy;
}

void ArcFigureElement::setTopLeftPoint(const QPointF& point)
{
    FigureElement::setTopLeftPoint(point);
}

void ArcFigureElement::setBottomRightPoint(const QPointF& point)
{
    FigureElement::setBottomRightPoint(point);
}

void ArcFigureElement::setSpanAngle(qreal degrees)
{
    if (!qIsFinite(degrees))
        return;
    d->spanAngle = degrees;
    outlineChanged();
}

qreal ArcFigureElement::spanAngle() const
{
    return d->spanAngle;
}

qreal ArcFigureElement::startAngle() const
{
    return d->startAngle;
}

qreal ArcFigureElement::radius() const
{
    return qMin(box().width(), box().height()) / 2;
}

QPointF ArcFigureElement::centre() const
{
    return box().center();
}
