#include "canvas/GroupElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/NotBuiltYet.h"

// Groups come with the document stage; until then every operation logs "not built yet".

struct GroupElement::Private
{
};

GroupElement::GroupElement(QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
    , d(std::make_unique<Private>())
{
}

GroupElement::~GroupElement() = default;

int GroupElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Group;
}

IElement* GroupElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
