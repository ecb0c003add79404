/*
 * Keeps a figure as three paths in item coordinates, an outline, visible inner edges and hidden
 * edges, and draws, bounds and hit-tests it from them. Derived kinds hand over builder functions
 * that read the current box; outlineChanged() runs them and caches the results, so painting never
 * rebuilds geometry. Box, type, line width and builder changes all end in outlineChanged(),
 * whereas colour changes leave the paths alone. Code that writes a private field the builders read
 * has to call it afterwards, as copyFigureTo() does.
 */
#include "canvas/FigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FillStyle.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>

namespace {

constexpr double kDefaultLineWidth = 3;

// Dotted kinds are drawn with their dash pattern; the figureType tells which.
Qt::PenStyle lineStyleOf(int figureType)
{
    switch (figureType) {
    case Q_CANVAS_ENUM::FigureType_DottedLine:
    case Q_CANVAS_ENUM::FigureType_DottedDoubleArrowLine:
        return Qt::DotLine;
    case Q_CANVAS_ENUM::FigureType_DashDotLine:
        return Qt::DashDotLine;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

struct FigureElement::Private
{
    FillStyle fill;
    int figureType = Q_CANVAS_ENUM::FigureType_None;
    // The builders may be empty, which gives an empty path; the three paths below hold the results
    // of their last run.
    std::function<QPainterPath()> builder;
    std::function<QPainterPath()> edgesBuilder;
    std::function<QPainterPath()> hiddenBuilder;
    QPainterPath outline;
    QPainterPath edges;
    QPainterPath hidden;
    bool closed = false;
    QRectF box;
};

FigureElement::FigureElement(QGraphicsItem* parent)
    : QAbstractGraphicsShapeItem(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
    QPen pen(Qt::black, kDefaultLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    setPen(pen);
}

FigureElement::~FigureElement() = default;

int FigureElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Figure;
}

QRectF FigureElement::boundingRect() const
{
    // Half the stroke lies outside the path, and one more unit leaves room for its soft edge: the
    // default width 3 gives 2.5.
    const double margin = pen().widthF() / 2 + 1;
    QRectF bounds = d->outline.boundingRect();
    if (!d->edges.isEmpty())
        bounds |= d->edges.boundingRect();
    if (!d->hidden.isEmpty())
        bounds |= d->hidden.boundingRect();
    return bounds.adjusted(-margin, -margin, margin, margin);
}

QPainterPath FigureElement::shape() const
{
    QPainterPathStroker stroker;
    stroker.setWidth(qMax(pen().widthF(), 6.0));  // thin lines stay easy to pick
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath shape = stroker.createStroke(d->outline);
    if (!d->edges.isEmpty())
        shape = shape.united(stroker.createStroke(d->edges));
    if (!d->hidden.isEmpty())
        shape = shape.united(stroker.createStroke(d->hidden));
    // A closed figure can be picked anywhere inside, even without a fill; an open one only along
    // its strokes.
    if (d->closed)
        shape = shape.united(d->outline);
    return shape;
}

void FigureElement::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen line = pen();
    // Only a solid pen takes the style of the figure type, so another style set on the pen wins.
    if (line.style() == Qt::SolidLine)
        line.setStyle(lineStyleOf(d->figureType));
    painter->setPen(line.color().alpha() > 0 ? line : QPen(Qt::NoPen));
    // The gradient runs across the outline alone, without the pen margin that boundingRect() adds.
    painter->setBrush(d->closed ? d->fill.brush(d->outline.boundingRect()) : QBrush(Qt::NoBrush));
    painter->drawPath(d->outline);
    // Edges can be open arcs, which a brush would fill as if they were closed.
    painter->setBrush(Qt::NoBrush);
    if (!d->edges.isEmpty())
        painter->drawPath(d->edges);
    // The dashed pen replaces the one chosen above, so a fully transparent line has to be ruled
    // out again here.
    if (!d->hidden.isEmpty() && line.color().alpha() > 0) {
        QPen dashed = line;
        dashed.setStyle(Qt::DashLine);
        painter->setPen(dashed);
        painter->drawPath(d->hidden);
    }
    painter->restore();
}

IElement* FigureElement::clone() const
{
    auto* copy = new FigureElement;
    // The kinds' builders read their own element: a plain figure copies its lines as they are.
    copy->setOutline([o = d->outline] { return o; }, d->closed);
    // The captured paths are values, so the copy does not depend on this figure's lifetime.
    copy->setEdges([e = d->edges] { return e; }, [h = d->hidden] { return h; });
    copyFigureTo(copy);
    return copy;
}

void FigureElement::setForeground(const QColor& color)
{
    QPen p = pen();
    p.setColor(color);
    setPen(p);
}

void FigureElement::setBackground(const QColor& color)
{
    d->fill.setSolid(color);
    update();
}

void FigureElement::setGradientBackground(const QColor& c1, const QColor& c2, Qt::BrushStyle style)
{
    d->fill.setGradient(c1, c2, style);
    update();
}

void FigureElement::setLineWidth(double width)
{
    // NaN, infinite and negative widths are ignored and the old pen stays.
    if (!qIsFinite(width) || width < 0)
        return;
    QPen p = pen();
    p.setWidthF(width);
    setPen(p);  // geometry follows: the bounds grow with the pen
    outlineChanged();
}

void FigureElement::setStrokeWidth(double width)
{
    setLineWidth(width);
}

int FigureElement::figureType() const
{
    return d->figureType;
}

void FigureElement::setFigureType(int figureType)
{
    d->figureType = figureType;
    outlineChanged();
}

int FigureElement::fillType() const
{
    return d->fill.type;
}

QColor FigureElement::backgroundColor() const
{
    return d->fill.color;
}

QColor FigureElement::gradientColor1() const
{
    return d->fill.color1;
}

QColor FigureElement::gradientColor2() const
{
    return d->fill.color2;
}

Qt::BrushStyle FigureElement::gradientStyle() const
{
    return d->fill.gradientStyle;
}

void FigureElement::setTopLeftPoint(const QPointF& point)
{
    // Scene points: mapped through the figure's own placement, which holds before it is on a page.
    const QPointF topLeft = mapFromScene(point);
    // Moves the box and keeps its size, unlike setBottomRightPoint(), which holds the top-left
    // corner and resizes. To place a figure by both corners, set the top left first.
    setBox(QRectF(topLeft, d->box.size()));
}

void FigureElement::setBottomRightPoint(const QPointF& point)
{
    setBox(QRectF(d->box.topLeft(), mapFromScene(point)));
}

void FigureElement::setOutline(std::function<QPainterPath()> builder, bool closed)
{
    // The builder runs at once, from within the constructor of a derived kind, so it must cope
    // with the empty box of a new figure.
    d->builder = std::move(builder);
    d->closed = closed;
    outlineChanged();
}

void FigureElement::outlineChanged()
{
    // Has to come before the paths change, while boundingRect() still returns the old area the
    // scene has on record.
    prepareGeometryChange();
    d->outline = d->builder ? d->builder() : QPainterPath();
    d->edges = d->edgesBuilder ? d->edgesBuilder() : QPainterPath();
    d->hidden = d->hiddenBuilder ? d->hiddenBuilder() : QPainterPath();
    update();
}

void FigureElement::setEdges(std::function<QPainterPath()> visible, std::function<QPainterPath()> hidden)
{
    d->edgesBuilder = std::move(visible);
    d->hiddenBuilder = std::move(hidden);
    outlineChanged();
}

QPainterPath FigureElement::outline() const
{
    return d->outline;
}

void FigureElement::setBox(const QRectF& box)
{
    // Width and height are never negative here: corners (10, 10) and (4, 30) are stored as a 6 by
    // 20 box at (4, 10).
    d->box = box.normalized();
    outlineChanged();
}

QRectF FigureElement::box() const
{
    return d->box;
}

void FigureElement::copyFigureTo(FigureElement* copy) const
{
    copy->setPen(pen());
    copy->d->fill = d->fill;
    // Written directly, without setBox(), so that the paths are rebuilt once at the end and not
    // for each field. The builders are not copied; the copy must already have its own.
    copy->d->box = d->box;
    copy->d->figureType = d->figureType;
    copy->setPos(pos());
    copy->setTransform(transform());
    copyElementStateTo(copy);
    copy->outlineChanged();
}
