#include "canvas/PathElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/NotBuiltYet.h"

// Paths come with the document stage; until then every operation logs "not built yet".

struct PathElement::Private
{
};

PathElement::PathElement(QGraphicsItem* parent)
    : QAbstractGraphicsShapeItem(parent)
    , d(std::make_unique<Private>())
{
}

PathElement::~PathElement() = default;

int PathElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Path;
}

QRectF PathElement::boundingRect() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QPainterPath PathElement::shape() const { notBuiltYet(Q_FUNC_INFO); return {}; }
void PathElement::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) { notBuiltYet(Q_FUNC_INFO); }
IElement* PathElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
