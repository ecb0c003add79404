#pragma once
// The engine's use of the programs' picture limit (platform/PictureLimit.h): a file from a package
// or an insert is refused by its header, before any decoding.

#include "platform/PictureLimit.h"

#include <QImage>
#include <QString>

// True when the picture at path may be decoded: its header gives a size within the limit, or
// gives none (the decoder then decides). A refused picture is named in the log.
bool pictureWithinLimit(const QString& path);

// The picture at path, turned as the photo's orientation asks; a null image when it cannot be
// read or is above the limit.
QImage readPictureWithinLimit(const QString& path);
