#pragma once
// The largest picture our programs decode. Pictures are decoded whole into memory, four bytes a
// pixel: one whose header announces more than 100 million pixels would take gigabytes, so a file
// is judged by the size its header gives, before any decoding.

#include <QSize>

namespace Platform {

inline constexpr qint64 kMaxPicturePixels = 100'000'000;

// True when a picture of that size may be decoded.
inline bool pictureSizeWithinLimit(const QSize& size)
{
    return qint64(size.width()) * qint64(size.height()) <= kMaxPicturePixels;
}

} // namespace Platform
