#pragma once
// Takes one video frame as a picture when a capture is pending: the first frame that gives a
// picture clears the request and is handed on through frameAvailable, turned upright when its
// lines run bottom to top. Frames while nothing is pending are refused. The media controller owns
// it and hands it the player's frames; present may run on any thread, so the picture emitted owns
// its pixels.

#include <QAbstractVideoSurface>
#include <QImage>

class MyVideoSurface : public QAbstractVideoSurface
{
    Q_OBJECT

public:
    explicit MyVideoSurface(QObject* parent = nullptr);

    bool isCapturePending() const { return m_capturePending; }
    void setCapturePending(bool pending) { m_capturePending = pending; }

    // RGB32 alone, for every handle type.
    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const override;
    // False, doing nothing, while no capture is pending or for a frame that is not valid; true
    // for a frame looked at, which completes the capture only when it gives a picture.
    bool present(const QVideoFrame& frame) override;

signals:
    void frameAvailable(QImage image);

private:
    bool m_capturePending = false;
};
