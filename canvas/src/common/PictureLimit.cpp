/*
 * Checks a picture's pixel size before decoding where the header allows it, and after decoding
 * otherwise. Both functions log a refusal in the same way.
 */
#include "common/PictureLimit.h"

#include "canvas/MyLog.h"

#include <QImageReader>

namespace {

void logRefused(const QString& path, const QSize& size)
{
    MyLog::instance()->outputMessage(QStringLiteral("picture '%1' not loaded: %2 x %3 pixels is above the limit of %4")
                                         .arg(path)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(Platform::kMaxPicturePixels));
}

} // namespace

bool pictureWithinLimit(const QString& path)
{
    const QSize size = QImageReader(path).size();
    // An unknown size passes here, so true does not promise that the decoded picture is within the
    // limit.
    if (!size.isValid() || Platform::pictureSizeWithinLimit(size))
        return true;
    logRefused(path, size);
    return false;
}

QImage readPictureWithinLimit(const QString& path)
{
    QImageReader reader(path);
    const QSize announced = reader.size();
    if (announced.isValid() && !Platform::pictureSizeWithinLimit(announced)) {
        logRefused(path, announced);
        return QImage();
    }
    reader.setAutoTransform(true);  // photos carry their orientation
    // A failed read gives a null image, which is what the caller gets on either path below.
    // Turning a photo swaps its sides at most, so the pixel count stays the same.
    QImage image = reader.read();
    // A format whose header gives no size is checked once decoded.
    if (!Platform::pictureSizeWithinLimit(image.size())) {
        logRefused(path, image.size());
        return QImage();
    }
    return image;
}
