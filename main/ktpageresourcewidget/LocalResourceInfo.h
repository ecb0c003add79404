#pragma once
// One entry of the installed resource library's index, as the Local's tab lists it and the Search
// tab finds it.

#include <QString>

struct LocalResourceInfo
{
    QString name;           // the entry's title
    QString type;           // "Application", "Image", "Flash", "Movie", "Music" (others list but do nothing)
    QString categoryId;
    QString filePath;       // absolute, with "/"
    QString thumbnailPath;  // absolute, or the built-in picture of the type (which may not exist)
};
