#include "canvas/PolygonInkElement.h"

#include "canvas/InkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

namespace {

// The line widened to width, with round ends so that the joints of a stroke close.
QPolygonF widenedLine(const QLineF& line, double width)
{
    const double w = qMax(width, 0.5);
    if (line.length() <= 0) {
        QPainterPath dot;
        dot.addEllipse(line.p1(), w / 2, w / 2);
        return dot.toFillPolygon();
    }
    QPainterPath path;
    path.moveTo(line.p1());
    path.lineTo(line.p2());
    QPainterPathStroker stroker;
    stroker.setWidth(w);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified().toFillPolygon();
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
