#include "canvas/LineFigureElement.h"

#include "common/NotBuiltYet.h"

// Comes with the document stage; until then every operation logs "not built yet".

struct LineFigureElement::Private
{
};

LineFigureElement::LineFigureElement(QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
}

LineFigureElement::~LineFigureElement() = default;

IElement* LineFigureElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
