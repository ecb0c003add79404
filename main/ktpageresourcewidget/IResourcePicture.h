#pragma once
// An item widget of a resource list that keeps its own picture (the Personal and Subject tabs'
// items): the list drags that picture when the list item itself has no icon.

#include <QPixmap>

class IResourcePicture
{
public:
    virtual ~IResourcePicture() = default;
    virtual QPixmap pixmap() const = 0;
};
