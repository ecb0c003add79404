/*
 * Draws an angle as two legs from a vertex, a small arc between them and, if wanted, its size in
 * degrees. The constructor stores the geometry and hands FigureElement a function that builds the
 * outline from it. The base paints the lines; this class adds the label to both the bounds and the
 * painting, using the same labelRect so that the two agree.
 */
#include "canvas/AngleFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace {

// The arc between the legs lies at this share of the legs' length.
constexpr double kArcShare = 0.25;
constexpr double kMinArcRadius = 6;
constexpr double kLabelGap = 4;

// The point at angle degrees (counter-clockwise on the screen) and distance from centre.
QPointF pointAt(const QPointF& centre, double degrees, double distance)
{
    const double a = qDegreesToRadians(degrees);
    // The sine is negated because y grows downwards: 90 degrees points up, as in QPainterPath's
    // arcs.
    return centre + QPointF(std::cos(a), -std::sin(a)) * distance;
}

double drawnSpan(double span)
{
    // More than a whole turn is drawn as one: 450 becomes 360, and -400 becomes -360.
    return qBound(-360.0, span, 360.0);
}

} // namespace

struct AngleFigureElement::Private
{
    QPointF vertex;
    qreal radius = 0;
    qreal startAngle = 0;
    qreal spanAngle = 0;
    bool showDegree = true;

    // A radius of 100 gives an arc at 25; a radius of 20 would give 5 and is raised to 6.
    double arcRadius() const { return qMax(radius * kArcShare, kMinArcRadius); }

    // The size of the angle, in whole degrees or with one decimal.
    QString label() const
    {
        // Rounded to tenths, without the sign: 44.96 shows as 45, and -44.94 as 44.9.
        return QString::number(qRound(qAbs(spanAngle) * 10) / 10.0) + QChar(0x00B0);
    }
    QFont labelFont(double lineWidth) const
    {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(qRound(14 + lineWidth));
        return font;
    }
    // Centred on the bisector of the angle, just beyond the arc.
    QRectF labelRect(double lineWidth) const
    {
        const QFontMetricsF metrics(labelFont(lineWidth));
        const QSizeF size(metrics.horizontalAdvance(label()), metrics.height());
        // With radius 100, line width 2 and a text of 28 x 16, the distance is 25 + 4 + 1 + 8 + 7
        // = 45.
        const double distance = arcRadius() + kLabelGap + lineWidth / 2 + size.height() / 2 + size.width() / 4;
        const QPointF centre = pointAt(vertex, startAngle + drawnSpan(spanAngle) / 2, distance);
        return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
    }
    QPainterPath outline() const
    {
        const double span = drawnSpan(spanAngle);
        QPainterPath path(pointAt(vertex, startAngle, radius));
        path.lineTo(vertex);
        path.lineTo(pointAt(vertex, startAngle + span, radius));
        const double r = arcRadius();
        const QRectF circle(vertex - QPointF(r, r), QSizeF(2 * r, 2 * r));
        // Starts a new subpath, so that no line joins the end of the second leg to the arc.
        path.arcMoveTo(circle, startAngle);
        path.arcTo(circle, startAngle, span);
        return path;
    }
};

AngleFigureElement::AngleFigureElement(const QPointF& vertex, qreal radius, qreal startAngle, qreal spanAngle,
                                       bool showDegree, QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
    d->vertex = vertex;
    // A radius or angle that is not finite becomes 0, which keeps such values out of the path and
    // the bounds.
    d->radius = qIsFinite(radius) ? qAbs(radius) : 0;
    d->startAngle = qIsFinite(startAngle) ? startAngle : 0;
    d->spanAngle = qIsFinite(spanAngle) ? spanAngle : 0;
    d->showDegree = showDegree;
    setFigureType(Q_CANVAS_ENUM::FigureType_Angle);
    setOutline([this] { return d->outline(); }, false);
}

AngleFigureElement::~AngleFigureElement() = default;

QRectF AngleFigureElement::boundingRect() const
{
    const QRectF lines = FigureElement::boundingRect();
    // The label can reach beyond the lines, and Qt repaints only what the bounds cover. Its font
    // grows with the pen, so these bounds do too.
    return d->showDegree ? lines | d->labelRect(pen().widthF()).adjusted(-1, -1, 1, 1) : lines;
}

void AngleFigureElement::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    FigureElement::paint(painter, option, widget);
    // The label takes the pen's colour, so a fully transparent pen hides it as well.
    if (!d->showDegree || pen().color().alpha() == 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(d->labelFont(pen().widthF()));
    painter->setPen(pen().color());
    painter->drawText(d->labelRect(pen().widthF()), Qt::AlignCenter, d->label());
    painter->restore();
}

IElement* AngleFigureElement::clone() const
{
    auto* copy = new AngleFigureElement(d->vertex, d->radius, d->startAngle, d->spanAngle, d->showDegree);
    copyFigureTo(copy);
    return copy;
}

QPointF AngleFigureElement::vertex() const { return d->vertex; }
qreal AngleFigureElement::radius() const { return d->radius; }
qreal AngleFigureElement::startAngle() const { return d->startAngle; }
qreal AngleFigureElement::spanAngle() const { return d->spanAngle; }
bool AngleFigureElement::showsDegree() const { return d->showDegree; }
