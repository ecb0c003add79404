// The live view over a fake camera: the frames it shows, the frame size from the resolution
// text, reopening and stopping a camera (also one that never reports its stop), the curtain's
// resizes by the handle, and the picture of each recording.

#include "Camera/KtPixmapWidget.h"
#include "Camera/KtViewWidget.h"
#include "Camera/tests/CameraParts.h"

#include "KtTestRegistry.h"

#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeProgramRunner.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Platform::FakeCameraFrameSource;

// Drives a KtViewWidget from both ends: the test calls the widget's methods as its window would,
// and plays the camera through the fake source that the widget obtains from the world. A test
// therefore creates its LiveCameraWorld before the view, and finds the view's source as
// sources.last() afterwards. The camera reports its state later than the call that changes it, so
// the tests wait with QTRY macros for grabberState(): 0 running, 1 suspended, 2 stopped. A slot
// ending in _data fills the table of the slot it is named after, which Qt Test runs once per row.
class TestLiveView : public QObject
{
    Q_OBJECT

private slots:
    void framesAreShown();
    void resolution_data();
    void resolution();
    void reopenWhileActive();
    void stopCamera_data();
    void stopCamera();
    void addSize_data();
    void addSize();
    void eachRecordingKeepsItsFirstFrame();
};

void TestLiveView::framesAreShown()
{
    // Locals are destroyed in reverse order, so the view goes while the world it took its source
    // from still exists.
    LiveCameraWorld world;
    KtViewWidget view(QStringLiteral("640x480"));
    FakeCameraFrameSource* source = world.sources.last();
    QVERIFY(view.getCurrentPixmap().isNull());
    // Freezing before the first frame freezes nothing, and shows the empty curtain.
    view.showCurtain(true);
    QVERIFY(view.curtain()->isVisibleTo(&view));
    QVERIFY(view.curtain()->picture().isNull());
    view.showCurtain(false);
    QVERIFY(!view.curtain()->isVisibleTo(&view));

    view.openCamera(1, QStringLiteral("320x240"));
    QCOMPARE(source->device, QStringLiteral("/dev/video1"));
    // The constructor's size counts, not openCamera's.
    QCOMPARE(source->size, QSize(640, 480));
    // deliver() returns false while the stream is not running, so the state has to reach 0 before
    // the first frame.
    QTRY_COMPARE(view.grabberState(), 0);
    QVERIFY(source->deliver(cameraFrame(QSize(640, 480), Qt::darkRed, 1)));
    QCOMPARE(view.getCurrentPixmap().size(), QSize(640, 480));
    QCOMPARE(QColor(view.getCurrentPixmap().toImage().pixel(3, 3)), QColor(Qt::darkRed));

    // Frozen: the curtain holds the frame over the left half, and keeps it while frames go on.
    view.showCurtain(true);
    QCOMPARE(view.curtain()->geometry(), QRect(0, 0, 320, 480));
    QVERIFY(source->deliver(cameraFrame(QSize(640, 480), Qt::darkBlue, 2)));
    // Two colours tell the held picture from the live one: the curtain still has frame 1, the view
    // already has frame 2.
    QCOMPARE(QColor(view.curtain()->picture().toImage().pixel(3, 3)), QColor(Qt::darkRed));
    QCOMPARE(QColor(view.getCurrentPixmap().toImage().pixel(3, 3)), QColor(Qt::darkBlue));

    // Suspended, no frames come; resumed, they do again.
    view.suspendGrab();
    QTRY_COMPARE(view.grabberState(), 1);
    QVERIFY(!source->deliver(cameraFrame(QSize(640, 480), Qt::darkGreen)));
    view.resumeGrab();
    QTRY_COMPARE(view.grabberState(), 0);
}

void TestLiveView::resolution_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    // The one valid row; in the others QSize() is invalid (-1 x -1), which also tells the test to
    // expect the warning.
    QTest::newRow("1280x720") << "1280x720" << QSize(1280, 720);
    QTest::newRow("bad") << "bad" << QSize();
    // Two of its three parts would make a good size, yet the text is refused as a whole.
    QTest::newRow("three parts") << "1280x720x3" << QSize();
    // Splits into "wide" and "high": the right number of parts, but neither is a number.
    QTest::newRow("no number") << "widexhigh" << QSize();
    QTest::newRow("upper-case X") << "1280X720" << QSize();
}

void TestLiveView::resolution()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    LiveCameraWorld world;
    // Registered before the view exists, because its constructor reads the text and warns. Qt Test
    // fails the row if the announced message never comes.
    if (!size.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("frame size .* is no"));
    KtViewWidget view(text);
    QCOMPARE(view.videoSize(), size);
    view.openCamera(0, QString());
    // A bad text does not keep the camera from being opened: the source then gets the invalid size
    // as it stands.
    QCOMPARE(world.sources.last()->size, size);
    if (!size.isValid())
        return;
    // The curtain starts at half the video's width, 1280 / 2 = 640. Its width may vary from 28 to
    // 1280, while equal minimum and maximum heights fix it at 720.
    QCOMPARE(view.curtain()->size(), QSize(640, 720));
    QCOMPARE(view.curtain()->minimumSize(), QSize(28, 720));
    QCOMPARE(view.curtain()->maximumSize(), QSize(1280, 720));
}

void TestLiveView::reopenWhileActive()
{
    LiveCameraWorld world;
    KtViewWidget view(QStringLiteral("320x240"));
    FakeCameraFrameSource* source = world.sources.last();
    QSignalSpy stopped(&view, &KtViewWidget::stopState);
    view.openCamera(0, QString());
    QTRY_COMPARE(view.grabberState(), 0);
    // Opening an active camera only asks the running stream to stop; the new device is set after
    // that stop has been reported.
    view.openCamera(1, QString());
    // The second start waits for the stop of the first stream.
    QCOMPARE(source->calls, QStringList({"device /dev/video0", "start", "stop"}));
    QTRY_COMPARE(stopped.count(), 1);
    QTRY_COMPARE(view.grabberState(), 0);
    QCOMPARE(source->calls, QStringList({"device /dev/video0", "start", "stop", "device /dev/video1", "start"}));
    view.openCamera(0, QString());
    // The device is waited for first: grabberState() can still be 0 from camera 1, which would
    // prove nothing about the switch.
    QTRY_COMPARE(source->device, QStringLiteral("/dev/video0"));
    QTRY_COMPARE(view.grabberState(), 0);
    // One reader of the frames, however often the camera was opened.
    QCOMPARE(source->frameListeners(), 1);
}

void TestLiveView::stopCamera_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("suspend");
    QTest::addColumn<bool>("reportsStop");
    QTest::addColumn<QStringList>("calls");
    // Stopping a camera that was never opened must not reach the source at all, hence the empty
    // list.
    QTest::newRow("already stopped") << false << false << true << QStringList();
    QTest::newRow("active") << true << false << true << QStringList({"device /dev/video0", "start", "stop"});
    QTest::newRow("suspended: resumed, then stopped")
        << true << true << true << QStringList({"device /dev/video0", "start", "suspend", "resume", "stop"});
    // The calls equal those of the active row; what differs is how the view gets to state 2, by
    // its own wait instead of a report.
    QTest::newRow("never reports its stop") << true << false << false << QStringList({"device /dev/video0", "start", "stop"});
}

void TestLiveView::stopCamera()
{
    QFETCH(bool, open);
    QFETCH(bool, suspend);
    QFETCH(bool, reportsStop);
    QFETCH(QStringList, calls);
    LiveCameraWorld world;
    // Set before the view is built, so that it already holds when the view obtains its source.
    world.sources.reportsStop = reportsStop;
    KtViewWidget view(QStringLiteral("320x240"));
    FakeCameraFrameSource* source = world.sources.last();
    QSignalSpy stopped(&view, &KtViewWidget::stopState);
    if (open) {
        view.openCamera(0, QString());
        QTRY_COMPARE(view.grabberState(), 0);
    }
    if (suspend) {
        view.suspendGrab();
        QTRY_COMPARE(view.grabberState(), 1);
    }
    if (!reportsStop)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not report its stop"));
    // Serves two checks: stopCamera() returns before the wait is over, and a silent camera counts
    // as stopped only after it.
    QElapsedTimer clock;
    clock.start();
    view.stopCamera();
    // The window's close goes on at once, whatever the camera does.
    QVERIFY(clock.elapsed() < KtViewWidget::kStopWaitMs);
    // Compared without waiting, so stopCamera() itself must have issued the calls, including the
    // resume ahead of the stop.
    QCOMPARE(source->calls, calls);
    if (!open) {
        QCOMPARE(view.grabberState(), 2);
        return;
    }
    // A silent camera reaches state 2 only after kStopWaitMs, so the time limit is that wait plus
    // the usual margin.
    QTRY_COMPARE_WITH_TIMEOUT(view.grabberState(), 2, KtViewWidget::kStopWaitMs + KtTests::kWaitMs);
    QCOMPARE(stopped.count(), 1);
    // The 50 ms allow for a timer that fires slightly early.
    if (!reportsStop)
        QVERIFY(clock.elapsed() >= KtViewWidget::kStopWaitMs - 50);
}

void TestLiveView::addSize_data()
{
    // The video is 640x240, so the curtain starts at 320x240. "width" is what the curtain gets,
    // held within 28 to 640; "asked" is 320 plus the delta without those limits, for example 320 -
    // 500 = -180 beside a width of 28.
    QTest::addColumn<QSize>("delta");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("asked");
    QTest::newRow("wider") << QSize(40, 0) << 360 << QSize(360, 240);
    QTest::newRow("narrower") << QSize(-40, 0) << 280 << QSize(280, 240);
    QTest::newRow("below the minimum") << QSize(-500, 0) << 28 << QSize(-180, 240);
    QTest::newRow("to nothing") << QSize(-320, 0) << 28 << QSize(0, 240);
    QTest::newRow("beyond the video") << QSize(900, 0) << 640 << QSize(1220, 240);
}

void TestLiveView::addSize()
{
    QFETCH(QSize, delta);
    QFETCH(int, width);
    QFETCH(QSize, asked);
    LiveCameraWorld world;
    KtViewWidget view(QStringLiteral("640x240"));
    QSignalSpy changed(&view, &KtViewWidget::changePixmapSize);
    view.onAddSize(delta);
    QCOMPARE(view.curtain()->width(), width);
    QCOMPARE(changed.count(), 1);
    // The signal carries the size before it is limited, so a receiver can get a zero or negative
    // width.
    QCOMPARE(changed.at(0).at(0).toSize(), asked);
}

void TestLiveView::eachRecordingKeepsItsFirstFrame()
{
    LiveCameraWorld world;
    Platform::FakeProgramRunner ffmpeg;
    Platform::FakeAudioInputDevices noMicrophone;
    QTemporaryDir dir;
    KtViewWidget view(QStringLiteral("320x240"));
    FakeCameraFrameSource* source = world.sources.last();
    view.openCamera(0, QString());
    QTRY_COMPARE(view.grabberState(), 0);
    // A frame from before the recordings: a picture taken from the last shown frame would come out
    // black.
    QVERIFY(source->deliver(cameraFrame(QSize(320, 240), Qt::black)));
    const QList<QColor> colours{Qt::darkRed, Qt::darkBlue};
    for (int i = 0; i < colours.size(); ++i) {
        view.startRecord(dir.filePath(QStringLiteral("video%1.avi").arg(i)), dir.filePath(QStringLiteral("picture%1.png").arg(i)));
        QVERIFY(view.isRecording());
        QVERIFY(source->deliver(cameraFrame(QSize(320, 240), colours.at(i), i)));
        // A later frame in another colour, which would show up in the picture if it did not keep
        // the first one.
        QVERIFY(source->deliver(cameraFrame(QSize(320, 240), Qt::darkGreen, 9)));
        view.stopRecord();
        QVERIFY(!view.isRecording());
    }
    // The pictures are written on a worker; a conversion reports only after they are.
    QSignalSpy converted(&view, &KtViewWidget::recordConverted);
    view.convertRecord();
    QTRY_COMPARE(converted.count(), 1);
    for (int i = 0; i < colours.size(); ++i) {
        const QImage picture(dir.filePath(QStringLiteral("picture%1.png").arg(i)));
        QCOMPARE(picture.size(), QSize(320, 240));
        // Different colours per recording also catch a first picture carried over into the second
        // recording.
        QCOMPARE(QColor(picture.pixel(3, 3)), colours.at(i));
    }
    // Each recording was fed to ffmpeg, at least its first frame, and the last one converted.
    QCOMPARE(ffmpeg.calls().size(), 3);
    // One 320x240 frame at four bytes a pixel is 307200 bytes.
    QVERIFY(ffmpeg.calls().at(0).inputBytes >= 320 * 240 * 4);
    QVERIFY(ffmpeg.calls().at(1).inputBytes >= 320 * 240 * 4);
    QCOMPARE(ffmpeg.calls().at(2).inputBytes, -1);
}

// Q_OBJECT is used in a .cpp file, so the moc output has to be included after the class
// definition.
KT_TEST(TestLiveView)
#include "TestLiveView.moc"
