#include "canvas/PolygonInkElement.h"

#include "canvas/InkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace {

// How far the outline's straight edges may fall inside the round ends, in page units: below what a
// pixel shows, and four edges to a round end of the common thin strokes, since a written lesson
// holds a great many segments.
constexpr double kRoundTolerance = 0.125;

// Corners on half a circle of that radius, so that no edge falls further inside than the tolerance.
int halfTurnSteps(double radius)
{
    const double ratio = 1 - kRoundTolerance / radius;
    if (ratio <= 0)
        return 4;
    const int steps = int(std::ceil(M_PI / (2 * std::acos(ratio))));
    return qBound(4, steps, 64);
}

// Appends the arc of `steps` edges around centre from the angle `from`, half a turn on, in the frame
// of along and across.
void addHalfTurn(QPolygonF& outline, const QPointF& centre, const QPointF& along, const QPointF& across,
                 double radius, double from, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        const double angle = from + M_PI * i / steps;
        outline.append(centre + radius * (std::cos(angle) * along + std::sin(angle) * across));
    }
}

// The line widened to width, with round ends so that the joints of a stroke close. Built as the
// closed outline itself: a page of strokes makes tens of thousands of these when a lesson opens, and
// widening a path and merging its overlaps cost many times more for the same shape.
QPolygonF widenedLine(const QLineF& line, double width)
{
    const double radius = qMax(width, 0.5) / 2;
    const int steps = halfTurnSteps(radius);
    const double length = line.length();
    QPolygonF outline;
    if (!(length > 0)) {
        outline.reserve(2 * steps + 2);
        addHalfTurn(outline, line.p1(), QPointF(1, 0), QPointF(0, 1), radius, 0, steps);
        outline.removeLast();
        addHalfTurn(outline, line.p1(), QPointF(1, 0), QPointF(0, 1), radius, M_PI, steps);
        outline.last() = outline.first();
        return outline;
    }
    const QPointF along = (line.p2() - line.p1()) / length;
    const QPointF across(-along.y(), along.x());
    outline.reserve(2 * steps + 3);
    // Round the far end from one side to the other, back along the line, round the near end.
    addHalfTurn(outline, line.p2(), along, across, radius, -M_PI / 2, steps);
    addHalfTurn(outline, line.p1(), along, across, radius, M_PI / 2, steps);
    outline.append(outline.first());
    return outline;
}

} // namespace

struct PolygonInkElement::Private
{
    QLineF line;
    double width = 1;
    InkElement* ink = nullptr;
};

PolygonInkElement::PolygonInkElement(const QLineF& line, double width, bool, bool)
    : d(std::make_unique<Private>())
{
    d->line = line;
    d->width = width;
    setPen(Qt::NoPen);
    setPolygon(widenedLine(line, width));
}

PolygonInkElement::~PolygonInkElement() = default;

int PolygonInkElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_PolygonInk;
}

void PolygonInkElement::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QGraphicsPolygonItem::paint(painter, option, widget);
}

void PolygonInkElement::setColor(const QColor& color)
{
    setBrush(color);
    if (QGraphicsItem* ink = parentItem())
        ink->update(mapRectToParent(boundingRect()));
}

void PolygonInkElement::setInkElement(InkElement* ink)
{
    d->ink = ink;
}

InkElement* PolygonInkElement::inkElement() const
{
    return d->ink;
}

QLineF PolygonInkElement::line() const
{
    return d->line;
}

double PolygonInkElement::width() const
{
    return d->width;
}

void PolygonInkElement::setWidth(double width)
{
    QGraphicsItem* ink = parentItem();
    if (ink)
        ink->update(mapRectToParent(boundingRect()));
    d->width = width;
    setPolygon(widenedLine(d->line, width));
    if (ink)
        ink->update(mapRectToParent(boundingRect()));
}

QVariant PolygonInkElement::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemParentHasChanged)
        setFlag(ItemHasNoContents, dynamic_cast<InkElement*>(parentItem()) != nullptr);
    return QGraphicsPolygonItem::itemChange(change, value);
}
