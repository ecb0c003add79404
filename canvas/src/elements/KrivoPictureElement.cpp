#include "canvas/KrivoPictureElement.h"

#include "common/CanvasNotBuiltYet.h"

// The classroom-response behaviour comes with the document stage; until then the element is a
// plain picture and its own operations log "not built yet".

KrivoPictureElement::KrivoPictureElement(const QString& path, QGraphicsItem* parent)
    : PictureElemnt(path, parent)
{
}

KrivoPictureElement::~KrivoPictureElement() = default;

IElement* KrivoPictureElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
void KrivoPictureElement::setInteractive(bool) { notBuiltYet(Q_FUNC_INFO); }
