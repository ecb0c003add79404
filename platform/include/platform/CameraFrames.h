#pragma once
// The picture stream of one camera: a source opened on a device file ("/dev/video0") at a frame
// size, started, stopped, suspended and resumed, that hands each frame on as an image and reports
// its state. On Linux it is Qt Multimedia's camera on the node (GStreamer) drawing into a surface
// of ours. The document camera gets its sources from the process-wide factory, which tests replace
// with FakeCameraFrameSources. A source lives on the GUI thread and emits there.

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

namespace Platform {

class ICameraFrameSource : public QObject
{
    Q_OBJECT

public:
    // The values of stateChanged.
    enum State { Active = 0, Suspended = 1, Stopped = 2 };

    using QObject::QObject;

    // Both take effect at the next start.
    virtual void setDevice(const QString& node) = 0;
    virtual void setSize(const QSize& size) = 0;
    // Requests; each change of state is reported by stateChanged once it has happened.
    virtual void start() = 0;
    virtual void stop() = 0;
    // Suspended, the device stays open and no frames come.
    virtual void suspend() = 0;
    virtual void resume() = 0;

signals:
    void frameAvailable(const QImage& frame);
    void stateChanged(int state);
    // What went wrong, as a sentence; the source logs it too.
    void error(const QString& problem);
};

class ICameraFrameSources
{
public:
    virtual ~ICameraFrameSources() = default;
    // A new source, stopped, owned by parent (or by the caller when parent is null).
    virtual ICameraFrameSource* create(QObject* parent) = 0;
};

// The sources of this process: Qt Multimedia's unless a test has set others.
ICameraFrameSources& cameraFrameSources();
// Replaces the factory (not owned); null restores Qt Multimedia's.
void setCameraFrameSources(ICameraFrameSources* sources);

} // namespace Platform
