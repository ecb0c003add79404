#pragma once
// Camera sources that a test drives: they record the calls, report each state change through the
// event loop (as a real camera does, later than the request), unless told never to report a stop,
// and deliver the frames the test hands them. Installs itself as the process's factory for its
// lifetime.

#include "platform/CameraFrames.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

namespace Platform {

class FakeCameraFrameSource : public ICameraFrameSource
{
    Q_OBJECT

public:
    using ICameraFrameSource::ICameraFrameSource;

    void setDevice(const QString& node) override
    {
        device = node;
        calls.append(QStringLiteral("device ") + node);
    }
    void setSize(const QSize& value) override { size = value; }
    void start() override { request(QStringLiteral("start"), Active); }
    void stop() override
    {
        if (reportsStop)
            request(QStringLiteral("stop"), Stopped);
        else
            calls.append(QStringLiteral("stop"));
    }
    void suspend() override { request(QStringLiteral("suspend"), Suspended); }
    void resume() override { request(QStringLiteral("resume"), Active); }

    // A frame from the camera, while it is active (a suspended or stopped camera sends none).
    bool deliver(const QImage& frame)
    {
        if (state != Active)
            return false;
        emit frameAvailable(frame);
        return true;
    }

    // How many connections take the frames: one per reader that listens.
    int frameListeners() const { return receivers(SIGNAL(frameAvailable(QImage))); }

    QString device;
    QSize size;
    // False: a stop request is recorded but never happens (a camera that hangs).
    bool reportsStop = true;
    int state = Stopped;
    QStringList calls;

private:
    void request(const QString& call, int next)
    {
        calls.append(call);
        QMetaObject::invokeMethod(
            this,
            [this, next] {
                state = next;
                emit stateChanged(next);
            },
            Qt::QueuedConnection);
    }
};

class FakeCameraFrameSources : public ICameraFrameSources
{
public:
    FakeCameraFrameSources() { setCameraFrameSources(this); }
    ~FakeCameraFrameSources() override { setCameraFrameSources(nullptr); }

    ICameraFrameSource* create(QObject* parent) override
    {
        auto* source = new FakeCameraFrameSource(parent);
        source->reportsStop = reportsStop;
        sources.append(source);
        return source;
    }
    FakeCameraFrameSource* last() const { return sources.isEmpty() ? nullptr : sources.last().data(); }

    // Given to every source made from now on.
    bool reportsStop = true;
    QList<QPointer<FakeCameraFrameSource>> sources;
};

} // namespace Platform
