// The camera frame sources: Qt Multimedia's source reports its states through the event loop, as
// the live view waits for them, and the fake reports them likewise, delivers frames only while
// active, and can be told never to report a stop.

#include "KtTestRegistry.h"

#include "platform/CameraFrames.h"
#include "platform/FakeCameraFrames.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestCameraFrames : public QObject
{
    Q_OBJECT

private slots:
    void linuxSourceReportsItsStates();
    void fakeSource();
};

void TestCameraFrames::linuxSourceReportsItsStates()
{
    std::unique_ptr<Platform::ICameraFrameSource> source(Platform::cameraFrameSources().create(nullptr));
    QSignalSpy states(source.get(), &Platform::ICameraFrameSource::stateChanged);
    // A source that never started is stopped at once, later, not inside the call.
    source->stop();
    QCOMPARE(states.count(), 0);
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).toInt(), int(Platform::ICameraFrameSource::Stopped));
    source->suspend();
    QTRY_COMPARE(states.count(), 2);
    QCOMPARE(states.at(1).at(0).toInt(), int(Platform::ICameraFrameSource::Suspended));
    source->resume();
    QTRY_COMPARE(states.count(), 3);
    QCOMPARE(states.at(2).at(0).toInt(), int(Platform::ICameraFrameSource::Stopped));
}

void TestCameraFrames::fakeSource()
{
    Platform::FakeCameraFrameSources sources;
    sources.reportsStop = false;
    std::unique_ptr<Platform::ICameraFrameSource> made(Platform::cameraFrameSources().create(nullptr));
    auto* source = sources.last();
    QCOMPARE(source, made.get());
    QSignalSpy frames(source, &Platform::ICameraFrameSource::frameAvailable);
    QImage frame(16, 9, QImage::Format_RGB32);
    QVERIFY(!source->deliver(frame));
    source->start();
    QCOMPARE(source->state, int(Platform::ICameraFrameSource::Stopped));
    QTRY_COMPARE(source->state, int(Platform::ICameraFrameSource::Active));
    QVERIFY(source->deliver(frame));
    QCOMPARE(frames.count(), 1);
    source->stop();
    QCoreApplication::processEvents();
    QCOMPARE(source->state, int(Platform::ICameraFrameSource::Active));
    QCOMPARE(source->calls, QStringList({"start", "stop"}));
}

KT_TEST(TestCameraFrames)
#include "TestCameraFrames.moc"
