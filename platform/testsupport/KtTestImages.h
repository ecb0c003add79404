#pragma once
// Small measures of pictures that tests draw into.

#include <QImage>

namespace KtTests {

// The pixels that are not fully transparent.
inline int paintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    }
    return count;
}

} // namespace KtTests
