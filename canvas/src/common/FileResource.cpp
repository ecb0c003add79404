/*
 * Pairs a file path with its resource id; setFile changes both together, so giving the same path
 * again still yields a new id.
 */
#include "common/FileResource.h"

#include "canvas/IElement.h"
#include "common/Ids.h"

void FileResource::setFile(const QString& filePath)
{
    path = filePath;
    id = newResourceId(filePath);
}

QVariant FileResource::property(int key) const
{
    switch (key) {
    case IElement::Property_SourcePath:
        return path;
    case IElement::Property_SourceId:
        return id;
    default:
        return QVariant();
    }
}
