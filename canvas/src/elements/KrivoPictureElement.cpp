#include "canvas/KrivoPictureElement.h"

KrivoPictureElement::KrivoPictureElement(const QString& path, QGraphicsItem* parent)
    : PictureElemnt(path, parent)
{
}

KrivoPictureElement::~KrivoPictureElement() = default;

IElement* KrivoPictureElement::clone() const
{
    auto* copy = new KrivoPictureElement(imageSource());
    copyPictureTo(copy);
    return copy;
}

void KrivoPictureElement::setInteractive(bool)
{
    // The answer picture behaves as every picture of the page.
}
