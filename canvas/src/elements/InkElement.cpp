#include "canvas/InkElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/NotBuiltYet.h"

// Strokes come with the document stage; until then every operation logs "not built yet".

struct InkElement::Private
{
};

InkElement::InkElement(QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
    , d(std::make_unique<Private>())
{
}

InkElement::~InkElement() = default;

int InkElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Ink;
}

QVariant InkElement::property(int key) const
{
    notBuiltYet(Q_FUNC_INFO);
    return IElement::property(key);
}

IElement* InkElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
