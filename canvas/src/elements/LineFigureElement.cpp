/*
 * Draws a straight line with an optional mark at each end. The constructor registers a callback
 * that builds the outline from the stored ends, the arrow kinds and the pen width; the setters
 * change that state and then call outlineChanged().
 */
#include "canvas/LineFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QPen>
#include <QtMath>

namespace {

// An end mark of a line at tip, pointing away from the line's other end.
void addLineEnd(QPainterPath& path, const QPointF& tip, const QPointF& from, int kind, double lineWidth)
{
    // The mark grows with the line: a width of 3 gives size 16, so a circle of radius 5.3 or barbs
    // 16 long.
    const double size = 10 + 2 * lineWidth;
    if (kind == Q_CANVAS_ENUM::ArrowEnd_Circle) {
        const double r = size / 3;
        path.addEllipse(tip, r, r);
    } else if (kind == Q_CANVAS_ENUM::ArrowEnd_Arrow) {
        const QLineF back(tip, from);
        // Two equal ends give no direction for the barbs; a circle needs none.
        if (back.length() <= 0)
            return;
        const double angle = qDegreesToRadians(back.angle());
        const double spread = qDegreesToRadians(25.0);
        // QLineF angles run counter-clockwise with y up; scene y runs down.
        const QPointF a = tip + QPointF(std::cos(angle + spread), -std::sin(angle + spread)) * size;
        // For a line from (0,0) to (100,0) of width 3, the end barbs start at about (85.5, 6.8)
        // and (85.5, -6.8).
        const QPointF b = tip + QPointF(std::cos(angle - spread), -std::sin(angle - spread)) * size;
        path.moveTo(a);
        path.lineTo(tip);
        path.lineTo(b);
    }
}

} // namespace

struct LineFigureElement::Private
{
    QLineF line;
    int startArrow = Q_CANVAS_ENUM::ArrowEnd_None;
    int endArrow = Q_CANVAS_ENUM::ArrowEnd_None;
};

LineFigureElement::LineFigureElement(QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
    setFigureType(Q_CANVAS_ENUM::FigureType_Line);
    setOutline([this] {
        QPainterPath path;
        path.moveTo(d->line.p1());
        path.lineTo(d->line.p2());
        addLineEnd(path, d->line.p1(), d->line.p2(), d->startArrow, pen().widthF());
        addLineEnd(path, d->line.p2(), d->line.p1(), d->endArrow, pen().widthF());
        return path;
    }, false);
}

LineFigureElement::~LineFigureElement() = default;

IElement* LineFigureElement::clone() const
{
    // The copy's constructor bound its outline callback to the copy itself, so the ends and arrows
    // assigned next are the ones it reads.
    auto* copy = new LineFigureElement;
    *copy->d = *d;
    copyFigureTo(copy);
    return copy;
}

void LineFigureElement::setLine(const QPointF& p1, const QPointF& p2)
{
    d->line = QLineF(p1, p2);
    outlineChanged();
}

QLineF LineFigureElement::line() const
{
    return d->line;
}

void LineFigureElement::setStartArrow(int arrow)
{
    d->startArrow = arrow;
    outlineChanged();
}

int LineFigureElement::startArrow() const
{
    return d->startArrow;
}

void LineFigureElement::setEndArrow(int arrow)
{
    d->endArrow = arrow;
    outlineChanged();
}

int LineFigureElement::endArrow() const
{
    return d->endArrow;
}
