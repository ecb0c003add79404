#include "canvas/FlashElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

// The placeholder's look comes with the last stage; until then it is an empty rectangle item.

struct FlashElement::Private
{
};

FlashElement::FlashElement(const QString&, QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
    , d(std::make_unique<Private>())
{
}

FlashElement::~FlashElement() = default;

int FlashElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Flash;
}
