#include "canvas/ArcFigureElement.h"

#include "common/CanvasNotBuiltYet.h"

// Comes with the figures stage; until then every operation logs "not built yet".

struct ArcFigureElement::Private
{
};

ArcFigureElement::ArcFigureElement(qreal, qreal, qreal, qreal, QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
}

ArcFigureElement::~ArcFigureElement() = default;

IElement* ArcFigureElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
void ArcFigureElement::setTopLeftPoint(const QPointF&) { notBuiltYet(Q_FUNC_INFO); }
void ArcFigureElement::setBottomRightPoint(const QPointF&) { notBuiltYet(Q_FUNC_INFO); }
