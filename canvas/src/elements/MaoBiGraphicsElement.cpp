#include "canvas/MaoBiGraphicsElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/NotBuiltYet.h"

// Writing-brush strokes come with the document stage; until then every operation logs "not built yet".

struct MaoBiGraphicsElement::Private
{
};

MaoBiGraphicsElement::MaoBiGraphicsElement(QGraphicsItem* parent)
    : QGraphicsPathItem(parent)
    , d(std::make_unique<Private>())
{
}

MaoBiGraphicsElement::~MaoBiGraphicsElement() = default;

int MaoBiGraphicsElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_WritingBrush;
}

IElement* MaoBiGraphicsElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
