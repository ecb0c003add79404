#include "canvas/AngleFigureElement.h"

#include "common/CanvasNotBuiltYet.h"

// Comes with the figures stage; until then every operation logs "not built yet".

struct AngleFigureElement::Private
{
};

AngleFigureElement::AngleFigureElement(const QPointF&, qreal, qreal, qreal, bool, QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
}

AngleFigureElement::~AngleFigureElement() = default;

IElement* AngleFigureElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
