#include "canvas/KrivoVideoElement.h"

KrivoVideoElement::KrivoVideoElement(Board* board, const MediaDetail& detail, QGraphicsItem* parent)
    : VideoElement(board, detail, parent)
{
}

KrivoVideoElement::~KrivoVideoElement() = default;

IElement* KrivoVideoElement::clone() const
{
    auto* copy = new KrivoVideoElement(board(), mediaDetail());
    copyVideoTo(copy);
    return copy;
}

void KrivoVideoElement::setInteractive(bool)
{
    // The answer video behaves as every video of the page.
}
