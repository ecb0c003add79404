#include "canvas/RectangleFigureElement.h"

#include "common/NotBuiltYet.h"

// Comes with the document stage; until then every operation logs "not built yet".

struct RectangleFigureElement::Private
{
};

RectangleFigureElement::RectangleFigureElement(QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
}

RectangleFigureElement::~RectangleFigureElement() = default;

IElement* RectangleFigureElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
