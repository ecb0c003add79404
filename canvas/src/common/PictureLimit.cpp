#include "common/PictureLimit.h"

#include "canvas/MyLog.h"

#include <QImageReader>

namespace {

bool withinLimit(const QSize& size)
{
    return qint64(size.width()) * qint64(size.height()) <= kMaxPicturePixels;
}

void logRefused(const QString& path, const QSize& size)
{
    MyLog::instance()->outputMessage(QStringLiteral("picture '%1' not loaded: %2 x %3 pixels is above the limit of %4")
                                         .arg(path)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(kMaxPicturePixels));
}

} // namespace

bool pictureWithinLimit(const QString& path)
{
    const QSize size = QImageReader(path).size();
    if (!size.isValid() || withinLimit(size))
        return true;
    logRefused(path, size);
    return false;
}

QImage readPictureWithinLimit(const QString& path)
{
    QImageReader reader(path);
    const QSize announced = reader.size();
    if (announced.isValid() && !withinLimit(announced)) {
        logRefused(path, announced);
        return QImage();
    }
    reader.setAutoTransform(true);  // photos carry their orientation
    QImage image = reader.read();
    // A format whose header gives no size is checked once decoded.
    if (!withinLimit(image.size())) {
        logRefused(path, image.size());
        return QImage();
    }
    return image;
}
