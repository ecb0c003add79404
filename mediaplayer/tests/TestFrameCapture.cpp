// The frame capture: the surface with frames made here (no decoder), then the controller with a
// real clip in each player state, without video, and with a frame that never comes.
#include "PlayerWorld.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include "MyVideoSurface.h"

#include <QSignalSpy>
#include <QVideoProbe>
#include <QVideoSurfaceFormat>
#include <QVideoWidget>
#include <QtTest>

namespace {

// Far apart in red and blue, so that exchanged halves show. Exchanged channels show as well: kTop
// would become 40, 30, 200, which is neither colour within the tolerance of 3.
const QColor kTop(200, 30, 40);
const QColor kBottom(20, 40, 210);

// An RGB32 frame of memory of its own: its upper half kTop, its lower half kBottom.
QVideoFrame halvesFrame(const QSize& size = QSize(4, 4))
{
    // Four bytes a pixel and no padding: a frame of 4 x 4 has lines of 16 bytes and 64 bytes in
    // all.
    QVideoFrame frame(size.width() * size.height() * 4, size, size.width() * 4, QVideoFrame::Format_RGB32);
    // The pixels can be reached only between map and unmap. If mapping fails, the invalid frame
    // returned is one that the surface refuses, so the test fails there.
    if (!frame.map(QAbstractVideoBuffer::WriteOnly))
        return {};
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.bits() + y * frame.bytesPerLine());
        for (int x = 0; x < size.width(); ++x)
            line[x] = (y < size.height() / 2 ? kTop : kBottom).rgb();
    }
    // Ended before the frame is handed on, because a frame still mapped for writing cannot be
    // mapped again by its reader.
    frame.unmap();
    return frame;
}

// A planar YUV 4:2:0 frame of one grey, as a back end may hand over.
QVideoFrame greyYuvFrame(const QSize& size)
{
    // One luma byte for each pixel, then two colour planes of a quarter of that each: 4 x 4 gives
    // 16 + 4 + 4 = 24 bytes, which is 16 * 3 / 2. The sides must be even for this to hold.
    const int luma = size.width() * size.height();
    QVideoFrame frame(luma * 3 / 2, size, size.width(), QVideoFrame::Format_YUV420P);
    if (!frame.map(QAbstractVideoBuffer::WriteOnly))
        return {};
    std::fill(frame.bits(), frame.bits() + luma, uchar(126));
    // 128 is the middle of both colour planes and means no colour, so the result is grey whatever
    // the luma.
    std::fill(frame.bits() + luma, frame.bits() + luma * 3 / 2, uchar(128));
    frame.unmap();
    return frame;
}

// The picture of the latest report, which is the signal's first argument. Without a report it is a
// null image, so that the caller's comparison fails instead of `last()` being called on an empty
// list.
QImage takenPicture(QSignalSpy& spy)
{
    return spy.isEmpty() ? QImage() : spy.last().first().value<QImage>();
}

} // namespace

class TestFrameCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingPendingRefusesTheFrame();
    void pictureOfAFrame_data();
    void pictureOfAFrame();
    void pictureOutlivesTheFrame();
    void emptyFrameKeepsTheCapturePending();
    void captureInEachState_data();
    void captureInEachState();
    void withoutVideoNothingHappens();
    void frameThatNeverComesIsGivenUp();
};

void TestFrameCapture::initTestCase()
{
    // Makes the clip ahead of the tests that play it. When this fails, Qt Test runs none of the
    // class's other tests.
    QVERIFY2(!PlayerTests::barsClip().isEmpty(), qPrintable(PlayerTests::clipProblem()));
}

void TestFrameCapture::nothingPendingRefusesTheFrame()
{
    MyVideoSurface surface;
    QSignalSpy taken(&surface, &MyVideoSurface::frameAvailable);
    QVERIFY(!surface.isCapturePending());
    // A surface that was not asked for a picture turns even a good frame away and reports nothing.
    QVERIFY(!surface.present(halvesFrame()));
    // Pending, but a frame that is not valid.
    surface.setCapturePending(true);
    // The refusal does not use up the request: it stays pending for a later frame.
    QVERIFY(!surface.present(QVideoFrame()));
    QVERIFY(surface.isCapturePending());
    QCOMPARE(taken.count(), 0);
    // The one format offered to a back end. `present` nevertheless takes others, as the YUV row of
    // the next test shows.
    QCOMPARE(surface.supportedPixelFormats(QAbstractVideoBuffer::NoHandle),
             QList<QVideoFrame::PixelFormat>{QVideoFrame::Format_RGB32});
}

void TestFrameCapture::pictureOfAFrame_data()
{
    QTest::addColumn<QVideoFrame>("frame");
    QTest::addColumn<QVideoSurfaceFormat::Direction>("direction");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::newRow("top to bottom") << halvesFrame() << QVideoSurfaceFormat::TopToBottom << kTop << kBottom;
    // The first line in memory is the lowest of the picture here, so the kTop lines end up at the
    // bottom and the expected colours are exchanged.
    QTest::newRow("bottom to top is turned upright") << halvesFrame() << QVideoSurfaceFormat::BottomToTop << kBottom
                                                     << kTop;
    // A luma of 126 stays 126 when read in the full range and becomes (126 - 16) * 255 / 219,
    // about 128, in the video range of 16 to 235. Both pass the tolerance of 3.
    QTest::newRow("YUV is converted") << greyYuvFrame(QSize(4, 4)) << QVideoSurfaceFormat::TopToBottom
                                      << QColor(126, 126, 126) << QColor(126, 126, 126);
}

void TestFrameCapture::pictureOfAFrame()
{
    QFETCH(QVideoFrame, frame);
    QFETCH(QVideoSurfaceFormat::Direction, direction);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    MyVideoSurface surface;
    QVideoSurfaceFormat format(frame.size(), QVideoFrame::Format_RGB32);
    // The direction belongs to the format given to `start`, not to the frame, so it has to be set
    // before the surface is started.
    format.setScanLineDirection(direction);
    QVERIFY(surface.start(format));
    QSignalSpy taken(&surface, &MyVideoSurface::frameAvailable);
    surface.setCapturePending(true);
    QVERIFY(surface.present(frame));
    QVERIFY(!surface.isCapturePending());
    QCOMPARE(taken.count(), 1);
    const QImage picture = takenPicture(taken);
    QCOMPARE(picture.size(), QSize(4, 4));
    QVERIFY2(KtTests::nearColour(picture.pixelColor(1, 0), top, 3), qPrintable(picture.pixelColor(1, 0).name()));
    QVERIFY2(KtTests::nearColour(picture.pixelColor(1, 3), bottom, 3), qPrintable(picture.pixelColor(1, 3).name()));
    // One frame per capture.
    QVERIFY(!surface.present(frame));
    QCOMPARE(taken.count(), 1);
}

void TestFrameCapture::pictureOutlivesTheFrame()
{
    MyVideoSurface surface;
    QSignalSpy taken(&surface, &MyVideoSurface::frameAvailable);
    surface.setCapturePending(true);
    {
        // The inner block ends the frame's life before the picture is looked at.
        QVideoFrame frame = halvesFrame();
        QVERIFY(surface.present(frame));
        // The frame's memory is written over after the unmap, and then goes.
        QVERIFY(frame.map(QAbstractVideoBuffer::WriteOnly));
        // If the picture merely pointed at the frame's bits, it would turn black here. The colours
        // are compared exactly below, as RGB32 needs no conversion that rounds.
        std::fill(frame.bits(), frame.bits() + frame.mappedBytes(), uchar(0));
        frame.unmap();
    }
    const QImage picture = takenPicture(taken);
    QCOMPARE(picture.pixelColor(0, 0), kTop);
    QCOMPARE(picture.pixelColor(0, 3), kBottom);
}

void TestFrameCapture::emptyFrameKeepsTheCapturePending()
{
    MyVideoSurface surface;
    QSignalSpy taken(&surface, &MyVideoSurface::frameAvailable);
    surface.setCapturePending(true);
    // Memory, but no pixels in it.
    const QVideoFrame empty(16, QSize(0, 0), 0, QVideoFrame::Format_RGB32);
    QVERIFY(empty.isValid());
    // Unlike an invalid frame it is accepted, but as it yields no picture, nothing is reported and
    // the request stays.
    QVERIFY(surface.present(empty));
    QVERIFY(surface.isCapturePending());
    QCOMPARE(taken.count(), 0);
    // The next frame that has a picture completes it.
    QVERIFY(surface.present(halvesFrame()));
    QCOMPARE(taken.count(), 1);
}

void TestFrameCapture::captureInEachState_data()
{
    QTest::addColumn<QMediaPlayer::State>("state");
    QTest::newRow("playing") << QMediaPlayer::PlayingState;
    QTest::newRow("paused") << QMediaPlayer::PausedState;
    QTest::newRow("stopped") << QMediaPlayer::StoppedState;
}

void TestFrameCapture::captureInEachState()
{
    QFETCH(QMediaPlayer::State, state);
    PlayerTests::ShownController shown;
    MediaPlayerController& controller = shown.controller;
    // Each row begins by playing; the paused and stopped states are reached from there.
    controller.openMedia(PlayerTests::barsClip(), true);
    QTRY_COMPARE_WITH_TIMEOUT(controller.playerState(), QMediaPlayer::PlayingState, PlayerTests::kMediaWaitMs);
    QVERIFY(PlayerTests::videoKnown(controller));
    // Some way into the clip, so that a stopped player's first frame differs in place.
    QTRY_VERIFY_WITH_TIMEOUT(controller.position() > 300, PlayerTests::kMediaWaitMs);
    if (state == QMediaPlayer::PausedState)
        controller.pause();
    else if (state == QMediaPlayer::StoppedState)
        controller.stop();
    // The back end changes its state later than the call, so capturing at once could still meet
    // the player in its old state.
    QTRY_COMPARE_WITH_TIMEOUT(controller.playerState(), state, PlayerTests::kMediaWaitMs);

    // Set up only now, so that the list holds the changes made by the capture and not those of
    // opening, pausing or stopping.
    QSignalSpy states(&controller, &MediaPlayerController::state_changed_signal);
    QSignalSpy taken(&controller, &MediaPlayerController::captured);
    const qint64 capturedAt = controller.position();
    controller.capture();
    // The call returns before there is a picture; the frame arrives through the event loop.
    QVERIFY(controller.isCapturing());
    QTRY_COMPARE_WITH_TIMEOUT(taken.count(), 1, PlayerTests::kMediaWaitMs);
    QVERIFY(!controller.isCapturing());
    const QImage picture = takenPicture(taken);
    QCOMPARE(picture.size(), QSize(PlayerTests::kClipWidth, PlayerTests::kClipHeight));
    QVERIFY(KtTests::showsBars(picture));
    QCOMPARE(controller.lastCapturedImage(), picture);
    // The way back to the earlier state may end after the picture was reported, so it is waited
    // for as well.
    QTRY_COMPARE_WITH_TIMEOUT(controller.playerState(), state, PlayerTests::kMediaWaitMs);

    QList<QMediaPlayer::State> passed;
    for (const QList<QVariant>& report : states)
        passed << report.first().value<QMediaPlayer::State>();
    if (state == QMediaPlayer::PlayingState) {
        // Paused for the frame, then on again: it goes on playing from there.
        QCOMPARE(passed, (QList<QMediaPlayer::State>{QMediaPlayer::PausedState, QMediaPlayer::PlayingState}));
        // Captured at 350 ms, for instance, the player must get beyond 650 ms: it neither stands
        // still nor begins again.
        QTRY_VERIFY_WITH_TIMEOUT(controller.position() > capturedAt + 300, PlayerTests::kMediaWaitMs);
    } else if (state == QMediaPlayer::PausedState) {
        // A back end may report nothing for a player that was paused already. If it does report,
        // the last state must be paused.
        QVERIFY(passed.isEmpty() || passed.last() == QMediaPlayer::PausedState);
        // The capture may move the place a little, but by less than 200 ms.
        QVERIFY(qAbs(controller.position() - capturedAt) < 200);
    } else {
        // The first frame, shown by a pause, then stopped again.
        QCOMPARE(passed.last(), QMediaPlayer::StoppedState);
    }
}

void TestFrameCapture::withoutVideoNothingHappens()
{
    PlayerTests::ShownController shown;
    QSignalSpy states(&shown.controller, &MediaPlayerController::state_changed_signal);
    // No file was opened. The request is dropped within the call, so the checks below need no
    // wait.
    shown.controller.capture();
    QVERIFY(!shown.controller.isCapturing());
    QCOMPARE(shown.controller.playerState(), QMediaPlayer::StoppedState);
    QCOMPARE(states.count(), 0);
}

void TestFrameCapture::frameThatNeverComesIsGivenUp()
{
    // Keeps the player's own give-up time. Otherwise the capture would wait kMediaWaitMs, just as
    // long as the test waits for it to end.
    PlayerTests::ShownController shown(true);
    MediaPlayerController& controller = shown.controller;
    controller.openMedia(PlayerTests::barsClip(), true);
    QTRY_COMPARE_WITH_TIMEOUT(controller.playerState(), QMediaPlayer::PlayingState, PlayerTests::kMediaWaitMs);
    QVERIFY(PlayerTests::videoKnown(controller));
    // The frames no longer reach the capture.
    auto* probe = controller.findChild<QVideoProbe*>();
    QVERIFY(probe);
    // Cuts every connection from the probe to the capture surface and no other, so the film plays
    // on. It returns false if there was none, which would mean that the frames take another way
    // and the test proves nothing.
    QVERIFY(QObject::disconnect(probe, nullptr, controller.captureSurface(), nullptr));
    QSignalSpy taken(&controller, &MediaPlayerController::captured);
    KtTests::CategoryLines log("kt.mediaplayer");
    controller.capture();
    QVERIFY(controller.isCapturing());
    // With no frame coming, only giving up can end the capture. The player must then send no
    // picture, play on and log a single line.
    QTRY_VERIFY_WITH_TIMEOUT(!controller.isCapturing(), PlayerTests::kMediaWaitMs);
    QCOMPARE(taken.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(controller.playerState(), QMediaPlayer::PlayingState, PlayerTests::kMediaWaitMs);
    QVERIFY2(log.lines().filter(QStringLiteral("capture was given up")).size() == 1, qPrintable(log.lines().join('\n')));
}

KT_TEST(TestFrameCapture)
#include "TestFrameCapture.moc"
