#include "canvas/VerticsPolygonFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/CanvasNotBuiltYet.h"
#include "elements/FigureGeometry.h"

namespace {

// A polygon needs three corners; an importer's count above this is not a drawing but bad input.
constexpr int kMinCorners = 3;
constexpr int kMaxPolygonCorners = 360;

int figureTypeOfCorners(int corners)
{
    switch (corners) {
    case 3: return Q_CANVAS_ENUM::FigureType_IsoscelesTriangle;
    case 5: return Q_CANVAS_ENUM::FigureType_Pentagon;
    case 6: return Q_CANVAS_ENUM::FigureType_Hexagon;
    case 7: return Q_CANVAS_ENUM::FigureType_Heptagon;
    case 8: return Q_CANVAS_ENUM::FigureType_Octagon;
    default: return Q_CANVAS_ENUM::FigureType_None;
    }
}

} // namespace

struct VerticsPolygonFigureElement::Private
{
    int corners = kMinCorners;
    QPolygonF unitShape;
    // Item coordinates: the box runs from here to each end point, on whichever side it lies.
    QPointF start;
};

VerticsPolygonFigureElement::VerticsPolygonFigureElement(int vertexCount, const QPointF& start, QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
    d->corners = qBound(kMinCorners, vertexCount, kMaxPolygonCorners);
    d->unitShape = FigureGeometry::regularPolygon(d->corners);
    setFigureType(figureTypeOfCorners(d->corners));
    setOutline([this] { return FigureGeometry::closedPolygon(vertices()); }, true);
    setStartPoint(start);
}

VerticsPolygonFigureElement::~VerticsPolygonFigureElement() = default;

IElement* VerticsPolygonFigureElement::clone() const
{
    auto* copy = new VerticsPolygonFigureElement(d->corners, QPointF());
    copy->d->start = d->start;
    copyFigureTo(copy);
    return copy;
}

void VerticsPolygonFigureElement::setStartPoint(const QPointF& start)
{
    d->start = mapFromScene(start);
    setBox(QRectF(d->start, QSizeF(0, 0)));
}

void VerticsPolygonFigureElement::updatePath(const QPointF& end)
{
    setBox(QRectF(d->start, mapFromScene(end)));
}

void VerticsPolygonFigureElement::addVertex(const QPointF&)
{
    // Explicit corners come with the presentation import.
    notBuiltYet(Q_FUNC_INFO);
}

QPolygonF VerticsPolygonFigureElement::vertices() const
{
    return FigureGeometry::fitted(d->unitShape, box());
}

int VerticsPolygonFigureElement::vertexCount() const
{
    return d->corners;
}
