#include "canvas/VerticsPolygonFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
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
    // Corners given one by one (item coordinates): once there is one, the polygon is these, fitted
    // into the box, which they span when given.
    QPolygonF explicitCorners;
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
    copy->d->explicitCorners = d->explicitCorners;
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

void VerticsPolygonFigureElement::addVertex(const QPointF& cornerInElementCoords)
{
    QPolygonF& corners = d->explicitCorners;
    // The first corner again closes the outline, which is closed anyway.
    if (corners.size() > 1 && cornerInElementCoords == corners.first())
        return;
    if (corners.size() >= kMaxPolygonCorners)
        return;
    corners.append(cornerInElementCoords);
    setBox(corners.boundingRect());
}

QPolygonF VerticsPolygonFigureElement::vertices() const
{
    const QPolygonF& corners = d->explicitCorners;
    if (corners.isEmpty())
        return FigureGeometry::fitted(d->unitShape, box());
    // Corners along a line span no box to fit them into: they stay as given.
    const QRectF span = corners.boundingRect();
    if (span.width() <= 0 || span.height() <= 0)
        return corners;
    return FigureGeometry::fitted(corners, box());
}

int VerticsPolygonFigureElement::vertexCount() const
{
    return d->explicitCorners.isEmpty() ? d->corners : d->explicitCorners.size();
}
