#include "canvas/KrivoVideoElement.h"

#include "common/CanvasNotBuiltYet.h"

// The classroom-response behaviour comes with the document stage; until then the element is a
// plain video and its own operations log "not built yet".

KrivoVideoElement::KrivoVideoElement(Board* board, const MediaDetail& detail, QGraphicsItem* parent)
    : VideoElement(board, detail, parent)
{
}

KrivoVideoElement::~KrivoVideoElement() = default;

IElement* KrivoVideoElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
void KrivoVideoElement::setInteractive(bool) { notBuiltYet(Q_FUNC_INFO); }
