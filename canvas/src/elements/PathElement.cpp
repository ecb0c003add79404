/*
 * Draws a free path with the item's pen and a solid or gradient fill. The path type decides
 * whether the inside counts: an open polyline is neither filled nor hit inside its curve, and
 * paint() and shape() must agree on that. Path, type and fill live in the private struct, while
 * the pen belongs to the Qt base class.
 */
#include "canvas/PathElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FillStyle.h"

#include <QPainter>
#include <QPainterPathStroker>

struct PathElement::Private
{
    QPainterPath path;
    int pathType = Q_CANVAS_ENUM::PathType_Free;
    FillStyle fill;
};

PathElement::PathElement(QGraphicsItem* parent)
    : QAbstractGraphicsShapeItem(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
    setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

PathElement::~PathElement() = default;

int PathElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Path;
}

QRectF PathElement::boundingRect() const
{
    // Half the pen lies outside the path, and one unit more leaves room for smoothed edges: a pen
    // of 3 gives 2.5.
    const double margin = pen().widthF() / 2 + 1;
    return d->path.boundingRect().adjusted(-margin, -margin, margin, margin);
}

QPainterPath PathElement::shape() const
{
    QPainterPathStroker stroker;
    // A stroke at least 6 wide keeps a thin line easy to pick.
    stroker.setWidth(qMax(pen().widthF(), 6.0));
    QPainterPath shape = stroker.createStroke(d->path);
    if (d->pathType != Q_CANVAS_ENUM::PathType_OpenPolyline)
        shape = shape.united(d->path);
    return shape;
}

void PathElement::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen().color().alpha() > 0 ? pen() : QPen(Qt::NoPen));
    const bool fillable = d->pathType != Q_CANVAS_ENUM::PathType_OpenPolyline;
    // The fill is made for the path's own bounds, without the pen margin.
    painter->setBrush(fillable ? d->fill.brush(d->path.boundingRect()) : QBrush(Qt::NoBrush));
    painter->drawPath(d->path);
    painter->restore();
}

IElement* PathElement::clone() const
{
    auto* copy = new PathElement;
    *copy->d = *d;
    // The private struct does not hold the pen or the placement, so they are copied one by one.
    copy->setPen(pen());
    copy->setPos(pos());
    copy->setTransform(transform());
    copyElementStateTo(copy);
    return copy;
}

void PathElement::setPath(const QPainterPath& path)
{
    // Must come before the path changes: the scene still needs the old bounds, which
    // boundingRect() derives from the path.
    prepareGeometryChange();
    d->path = path;
    update();
}

QPainterPath PathElement::path() const
{
    return d->path;
}

void PathElement::setPathType(int pathType)
{
    d->pathType = pathType;
    update();
}

int PathElement::pathType() const
{
    return d->pathType;
}

void PathElement::setBackground(const QColor& color)
{
    d->fill.setSolid(color);
    update();
}

void PathElement::setGradientBackground(const QColor& c1, const QColor& c2, Qt::BrushStyle style)
{
    d->fill.setGradient(c1, c2, style);
    update();
}

int PathElement::fillType() const
{
    return d->fill.type;
}

QColor PathElement::backgroundColor() const
{
    return d->fill.color;
}

QColor PathElement::gradientColor1() const
{
    return d->fill.color1;
}

QColor PathElement::gradientColor2() const
{
    return d->fill.color2;
}

Qt::BrushStyle PathElement::gradientStyle() const
{
    return d->fill.gradientStyle;
}
