#include "canvas/KrivoIntermediateElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

// The placeholder only shows its picture so far; asking for the file and emitting fileSelected
// come with the classroom-response stage.

struct KrivoIntermediateElement::Private
{
    int fileType = Q_CANVAS_ENUM::KrivoFile_Picture;
};

KrivoIntermediateElement::KrivoIntermediateElement(int fileType, const QString& placeholderPicture,
                                                   QGraphicsItem* parent)
    : PictureElemnt(placeholderPicture, parent)
    , d(std::make_unique<Private>())
{
    d->fileType = fileType;
}

KrivoIntermediateElement::~KrivoIntermediateElement() = default;

int KrivoIntermediateElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_KrivoIntermediate;
}

IElement* KrivoIntermediateElement::clone() const
{
    return nullptr;  // a placeholder is never copied
}

int KrivoIntermediateElement::getSelectedFileType() const
{
    return d->fileType;
}
