#pragma once
// The largest picture the engine decodes. Pictures are decoded whole into memory, four bytes a
// pixel: one whose header announces more than 100 million pixels would take gigabytes, so a file
// from a package or an insert is refused by its header, before any decoding.

#include <QImage>
#include <QString>

inline constexpr qint64 kMaxPicturePixels = 100'000'000;

// True when the picture at path may be decoded: its header gives a size within the limit, or
// gives none (the decoder then decides). A refused picture is named in the log.
bool pictureWithinLimit(const QString& path);

// The picture at path, turned as the photo's orientation asks; a null image when it cannot be
// read or is above the limit.
QImage readPictureWithinLimit(const QString& path);
