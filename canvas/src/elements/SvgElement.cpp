#include "canvas/SvgElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/NotBuiltYet.h"

// SVG drawings come with the document stage; until then the element shows nothing and every
// operation logs "not built yet".

struct SvgElement::Private
{
};

SvgElement::SvgElement(const QByteArray&, QGraphicsItem* parent)
    : QGraphicsSvgItem(parent)
    , d(std::make_unique<Private>())
{
}

SvgElement::~SvgElement() = default;

int SvgElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Svg;
}

IElement* SvgElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
