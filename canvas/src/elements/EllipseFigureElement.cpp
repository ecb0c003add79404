#include "canvas/EllipseFigureElement.h"

#include "common/NotBuiltYet.h"

// Comes with the document stage; until then every operation logs "not built yet".

struct EllipseFigureElement::Private
{
};

EllipseFigureElement::EllipseFigureElement(QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
}

EllipseFigureElement::~EllipseFigureElement() = default;

IElement* EllipseFigureElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
