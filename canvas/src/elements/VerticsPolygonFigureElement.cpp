#include "canvas/VerticsPolygonFigureElement.h"

#include "common/CanvasNotBuiltYet.h"

// Comes with the import stage; until then every operation logs "not built yet".

struct VerticsPolygonFigureElement::Private
{
};

VerticsPolygonFigureElement::VerticsPolygonFigureElement(int, const QPointF&, QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
}

VerticsPolygonFigureElement::~VerticsPolygonFigureElement() = default;

IElement* VerticsPolygonFigureElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
void VerticsPolygonFigureElement::addVertex(const QPointF&) { notBuiltYet(Q_FUNC_INFO); }
