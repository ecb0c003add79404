/*
 * Turns the pictures of a QCamera into signals that carry a QImage. start() builds a camera for
 * the stored node and lets it draw into a FrameSurface, which converts each frame and brings it to
 * the owner's thread; from there onFrame() passes it on unless the source is suspended. State
 * changes, whether the camera's own or the answer to a call, leave through report(). Node and size
 * are only stored until the next start(), so they have to be set before it.
 */
#include "platform/CameraFrames.h"

#include "platform/ProcessWide.h"

#include <QAbstractVideoSurface>
#include <QCamera>
#include <QCameraViewfinderSettings>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

#include <functional>

Q_LOGGING_CATEGORY(lcCameraFrames, "kt.platform.camera", QtInfoMsg)

namespace Platform {
namespace {

// Takes each frame the camera draws and hands it on as an image, on the thread of its owner.
class FrameSurface : public QAbstractVideoSurface
{
public:
    FrameSurface(std::function<void(const QImage&)> deliver, QObject* parent)
        : QAbstractVideoSurface(parent)
        , m_deliver(std::move(deliver))
    {
    }

    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const override
    {
        // Frames held in a graphics handle are refused with an empty list, so the camera has to
        // offer frames in main memory, which present() can convert.
        if (type != QAbstractVideoBuffer::NoHandle)
            return {};
        // The packed formats QImage shows at once first; the camera's own YUV formats after them,
        // converted by QVideoFrame::image().
        return {QVideoFrame::Format_RGB32,  QVideoFrame::Format_ARGB32, QVideoFrame::Format_BGR32,
                QVideoFrame::Format_RGB24,  QVideoFrame::Format_YUYV,   QVideoFrame::Format_UYVY,
                QVideoFrame::Format_YUV420P, QVideoFrame::Format_NV12,  QVideoFrame::Format_Jpeg};
    }

    bool present(const QVideoFrame& frame) override
    {
        QImage image = frame.image();
        // A frame that cannot be converted is skipped; returning true keeps it from counting as a
        // failure of the surface.
        if (image.isNull())
            return true;
        // On the owner's thread the image is delivered before present() returns, so no copy of the
        // pixels is needed.
        if (QThread::currentThread() == thread()) {
            m_deliver(image);
            return true;
        }
        // The pipeline's own thread: the image goes to the GUI thread, with its own copy of the pixels.
        QPointer<FrameSurface> self(this);
        // The copy is made while the lambda is built, still inside present(), because the frame's
        // memory may be reused once this call returns. The queued call then finds m_deliver on the
        // thread that owns it.
        QMetaObject::invokeMethod(
            this, [self, copy = image.copy()] { if (self) self->m_deliver(copy); }, Qt::QueuedConnection);
        return true;
    }

private:
    std::function<void(const QImage&)> m_deliver;
};

class MediaCameraFrameSource : public ICameraFrameSource
{
public:
    // The surface is a child of this object, so the captured `this` stays valid for as long as the
    // surface can deliver through it.
    explicit MediaCameraFrameSource(QObject* parent)
        : ICameraFrameSource(parent)
        , m_surface(new FrameSurface([this](const QImage& image) { onFrame(image); }, this))
    {
    }

    // Takes effect at the next start(), which passes the node to a new QCamera; a camera already
    // running keeps its device.
    void setDevice(const QString& node) override { m_node = node; }
    void setSize(const QSize& size) override { m_size = size; }

    void start() override
    {
        m_suspended = false;
        // A restart drops the old camera before the new one is made, so the two do not compete for
        // the same device. On the first start the pointer is null and the delete does nothing.
        delete m_camera;
        m_camera = new QCamera(m_node.toLocal8Bit(), this);
        connect(m_camera, &QCamera::stateChanged, this, &MediaCameraFrameSource::onCameraState);
        connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error) {
            const QString problem = QStringLiteral("The camera '%1' failed: %2").arg(m_node, m_camera->errorString());
            qCWarning(lcCameraFrames).noquote() << problem;
            emit error(problem);
        });
        m_camera->setViewfinder(m_surface);
        m_camera->setCaptureMode(QCamera::CaptureViewfinder);
        // A default QSize is -1 x -1 and not valid, so without setSize() the resolution is left to
        // the camera. A valid one, such as 640 x 480, has to be set before m_camera->start().
        if (m_size.isValid()) {
            QCameraViewfinderSettings settings;
            settings.setResolution(m_size);
            m_camera->setViewfinderSettings(settings);
        }
        qCDebug(lcCameraFrames) << "starting" << m_node << m_size;
        m_camera->start();
    }

    void stop() override
    {
        // With no active camera there is no change of state to wait for, so Stopped is reported
        // here. Otherwise the report follows from the camera's own stateChanged, through
        // onCameraState().
        if (!m_camera || m_camera->state() != QCamera::ActiveState) {
            report(Stopped);
            return;
        }
        m_camera->stop();
    }

    void suspend() override
    {
        // The camera itself keeps running; onFrame() just drops its pictures, which lets resume()
        // continue without opening the device again.
        m_suspended = true;
        report(Suspended);
    }

    void resume() override
    {
        m_suspended = false;
        // Does not start anything: if the camera was never started or has stopped in the meantime,
        // the answer is Stopped and start() is needed.
        report(m_camera && m_camera->state() == QCamera::ActiveState ? Active : Stopped);
    }

private:
    void onCameraState(QCamera::State state)
    {
        // The camera can become active after suspend() was called; it is then reported as
        // Suspended, in line with the frames being held back.
        if (state == QCamera::ActiveState)
            report(m_suspended ? Suspended : Active);
        else
            report(Stopped);
    }

    // Through the event loop, as the camera's own changes come.
    void report(int state)
    {
        QMetaObject::invokeMethod(this, [this, state] { emit stateChanged(state); }, Qt::QueuedConnection);
    }

    void onFrame(const QImage& image)
    {
        if (!m_suspended)
            emit frameAvailable(image);
    }

    FrameSurface* m_surface;
    // Null until the first start(), hence the checks in stop() and resume().
    QCamera* m_camera = nullptr;
    QString m_node;
    QSize m_size;
    bool m_suspended = false;
};

class MediaCameraFrameSources : public ICameraFrameSources
{
public:
    ICameraFrameSource* create(QObject* parent) override { return new MediaCameraFrameSource(parent); }
};

using SourcesFactory = ProcessWide<ICameraFrameSources, MediaCameraFrameSources>;

} // namespace

ICameraFrameSources& cameraFrameSources()
{
    return SourcesFactory::get();
}

void setCameraFrameSources(ICameraFrameSources* sources)
{
    SourcesFactory::replace(sources);
}

} // namespace Platform
