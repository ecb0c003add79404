#include "MyVideoSurface.h"

#include "MediaPlayerLog.h"

#include <QVideoSurfaceFormat>

namespace {

// A copy of the frame's pixels. RGB formats are read as they lie; the others (the YUV formats a
// back end may hand over) are converted by the toolkit. Null when the frame gives no picture.
QImage pictureOf(const QVideoFrame& frame)
{
    const QImage::Format format = QVideoFrame::imageFormatFromPixelFormat(frame.pixelFormat());
    if (format == QImage::Format_Invalid)
        return frame.image();
    QVideoFrame mapped(frame);
    if (!mapped.map(QAbstractVideoBuffer::ReadOnly))
        return {};
    QImage picture;
    if (mapped.bits() && mapped.width() > 0 && mapped.height() > 0)
        picture = QImage(mapped.bits(), mapped.width(), mapped.height(), mapped.bytesPerLine(), format).copy();
    mapped.unmap();
    return picture;
}

} // namespace

MyVideoSurface::MyVideoSurface(QObject* parent)
    : QAbstractVideoSurface(parent)
{
}

QList<QVideoFrame::PixelFormat> MyVideoSurface::supportedPixelFormats(QAbstractVideoBuffer::HandleType) const
{
    return {QVideoFrame::Format_RGB32};
}

bool MyVideoSurface::present(const QVideoFrame& frame)
{
    if (!m_capturePending || !frame.isValid())
        return false;
    QImage picture = pictureOf(frame);
    qCDebug(lcMediaPlayer) << "MyVideoSurface::present..." << frame.width() << frame.height() << picture.size();
    if (picture.isNull())
        return true;  // still pending: the next frame may give one
    m_capturePending = false;
    if (surfaceFormat().scanLineDirection() == QVideoSurfaceFormat::BottomToTop)
        picture = picture.mirrored(false, true);
    emit frameAvailable(picture);
    return true;
}
