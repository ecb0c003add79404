// The video bar over a fake player: play and pause, stop, seeking with the slider (released at
// the very end it stops), playing again after the end, its pictures and its hide timer.

#include "KtTestRegistry.h"
#include "frames/KtVideoToolbar.h"
#include "frames/VideoBarPlayer.h"

#include "canvas/Board.h"
#include "canvas/MediaDetail.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/VideoElement.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

// Stands in for the media player without playing anything. It appends each media, seek, play,
// pause and stop call to calls, so a test can compare the exact sequence, and changes state at
// once, so no event loop is needed. Mute changes are stored but not listed.
class FakeVideoBarPlayer : public VideoBarPlayer
{
public:
    QMediaPlayer::State state() const override { return current; }
    QMediaPlayer::MediaStatus mediaStatus() const override { return status; }
    qint64 position() const override { return at; }
    qint64 duration() const override { return length; }
    bool isMuted() const override { return muted; }
    void setMuted(bool value) override { muted = value; }
    // Goes back to LoadedMedia, so a player that stood at EndOfMedia counts as ready again after a
    // reload.
    void setMedia(const QUrl& url) override
    {
        calls << "media " + url.toLocalFile();
        status = QMediaPlayer::LoadedMedia;
    }
    // Stores the position without emitting positionChanged; a test that wants the slider to follow
    // emits that signal itself.
    void setPosition(qint64 value) override
    {
        calls << QStringLiteral("seek %1").arg(value);
        at = value;
    }
    void play() override { change("play", QMediaPlayer::PlayingState); }
    void pause() override { change("pause", QMediaPlayer::PausedState); }
    void stop() override
    {
        change("stop", QMediaPlayer::StoppedState);
        // Reset after change(), so slots run by stateChanged still read the old position.
        at = 0;
    }

    QStringList calls;
    QMediaPlayer::State current = QMediaPlayer::StoppedState;
    QMediaPlayer::MediaStatus status = QMediaPlayer::LoadedMedia;
    qint64 at = 0;
    qint64 length = 10000;
    bool muted = false;

private:
    // The state is stored before the signal goes out, so a slot that calls state() sees the new
    // one.
    void change(const QString& call, QMediaPlayer::State state)
    {
        calls << call;
        current = state;
        emit stateChanged(state);
    }
};

// A bar attached to a video element and the fake player. Members are destroyed in reverse order,
// so the bar goes before the element and the board that it works on.
struct BarWorld
{
    BarWorld()
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
    {
        MediaDetail detail;
        detail.strFilePath = QStringLiteral("/lessons/volcano.mp4");
        video = std::make_unique<VideoElement>(&board, detail);
        auto owned = std::make_unique<FakeVideoBarPlayer>();
        // The plain pointer is taken before the move, after which owned is empty. The bar owns the
        // player; the tests merely look at it.
        player = owned.get();
        bar.setVideoElement(video.get(), std::move(owned));
    }
    // Emits the slider's signals in the order of a real drag. Emitting sliderMoved() does not
    // change the slider's own value, so the bar has to work from the signal's argument.
    void releaseSliderAt(int value)
    {
        emit bar.slider()->sliderPressed();
        emit bar.slider()->sliderMoved(value);
        emit bar.slider()->sliderReleased();
    }

    Board board;
    std::unique_ptr<VideoElement> video;
    KtVideoToolbar bar;
    FakeVideoBarPlayer* player = nullptr;
};

} // namespace

class TestVideoToolbar : public QObject
{
    Q_OBJECT

private slots:
    void playPauseAndPictures();
    void stopRestsAtTheStart();
    void sliderRelease_data();
    void sliderRelease();
    void playAfterTheEnd();
    void hidesAfterItsLastUse();
    void withoutAVideoNothingRuns();
};

void TestVideoToolbar::playPauseAndPictures()
{
    BarWorld w;
    w.bar.playButton()->click();
    QCOMPARE(w.player->calls, QStringList{"play"});
    QCOMPARE(w.bar.playPicture(), QStringLiteral(":/svg/images/svg/videobar/v_pause.png"));
    w.bar.playButton()->click();
    QCOMPARE(w.player->calls, (QStringList{"play", "pause"}));
    QCOMPARE(w.bar.playPicture(), QStringLiteral(":/svg/images/svg/videobar/v_play.png"));
    emit w.player->positionChanged(2500);
    QCOMPARE(w.bar.slider()->maximum(), 10000);
    QCOMPARE(w.bar.slider()->value(), 2500);
}

void TestVideoToolbar::stopRestsAtTheStart()
{
    BarWorld w;
    w.bar.playButton()->click();
    // Set directly, so it leaves no entry in calls and gives the final check for 0 something to
    // reset.
    w.player->at = 4000;
    w.bar.stopButton()->click();
    QCOMPARE(w.player->calls, (QStringList{"play", "stop", "play", "pause"}));
    QCOMPARE(w.player->current, QMediaPlayer::PausedState);
    QCOMPARE(w.player->at, 0);
}

void TestVideoToolbar::sliderRelease_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("calls");
    // The press pauses, the move just notes 4000, and the release seeks there and plays. In the
    // next row 10000 equals the fake's duration, so the release stops and does not seek.
    QTest::newRow("in the middle seeks and plays") << 4000 << QStringList{"pause", "seek 4000", "play"};
    QTest::newRow("at the very end stops") << 10000 << QStringList{"pause", "stop"};
}

void TestVideoToolbar::sliderRelease()
{
    QFETCH(int, value);
    QFETCH(QStringList, calls);
    BarWorld w;
    w.releaseSliderAt(value);
    QCOMPARE(w.player->calls, calls);
    // A release without a press does nothing.
    emit w.bar.slider()->sliderReleased();
    QCOMPARE(w.player->calls, calls);
}

void TestVideoToolbar::playAfterTheEnd()
{
    BarWorld w;
    // Both are needed: the signal tells the bar, while mediaStatus() has to give the same answer
    // if the bar asks later.
    w.player->status = QMediaPlayer::EndOfMedia;
    emit w.player->mediaStatusChanged(QMediaPlayer::EndOfMedia);
    QCOMPARE(w.bar.slider()->value(), 0);
    w.bar.playButton()->click();
    // After the end the file is loaded again before it plays; the path is the one BarWorld put
    // into the MediaDetail.
    QCOMPARE(w.player->calls, (QStringList{"media /lessons/volcano.mp4", "play"}));
}

void TestVideoToolbar::hidesAfterItsLastUse()
{
    BarWorld w;
    w.bar.show();
    QVERIFY(w.bar.hideTimer()->isActive());
    QCOMPARE(w.bar.hideTimer()->interval(), 3000);
    emit w.bar.slider()->sliderPressed();
    QVERIFY2(!w.bar.hideTimer()->isActive(), "held, the bar stays");
    emit w.bar.slider()->sliderReleased();
    QVERIFY(w.bar.hideTimer()->isActive());
    // Replaces the interval of three seconds by zero so the test need not wait; QTRY_VERIFY runs
    // the event loop in which the timer fires.
    w.bar.hideTimer()->start(0);
    QTRY_VERIFY(!w.bar.isVisible());
    QVERIFY(!w.bar.hideTimer()->isActive());
}

void TestVideoToolbar::withoutAVideoNothingRuns()
{
    KtVideoToolbar bar;
    // The slots are called directly on a bar that never had a video; each must return without
    // touching a player.
    bar.on_PlayOrPause_Slot();
    bar.on_Stop_Slot();
    bar.on_Mutex_Slot();
    QVERIFY(!bar.videoElement());
    BarWorld w;
    // The player belongs to the bar, so w.player is not read after this call.
    w.bar.setVideoElement(nullptr);
    w.bar.playButton()->click();
    QVERIFY(!w.bar.videoElement());
}

KT_TEST(TestVideoToolbar)
#include "TestVideoToolbar.moc"
