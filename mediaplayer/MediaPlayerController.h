#pragma once
// The player window's one media player: it opens files through a playlist (a child of the
// controller, which grows with each file opened and is never cut), gives the window its video
// widget, passes the player's reports on as its own signals, logs the player's errors and
// captures single video frames on request. Lives as long as the window that holds it. GUI thread.
//
// A capture takes the frame the player shows: while playing the player pauses, one frame is taken
// and playback goes on; paused it stays paused; stopped it is stopped again. The frames reach the
// capture surface through a video probe, not by making the surface the player's output: the
// GStreamer back end loses its pipeline (an error and a reload from the start, or a stall) when
// the output changes under a loaded file. Only a file with video is captured; a frame that has
// not come within MediaPlayer::kCaptureGiveUpMs ends the capture without a picture, the player
// put back in the state it had.

#include <QImage>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QTimer>

class MyVideoSurface;
class QMediaPlaylist;
class QVideoProbe;
class QVideoWidget;
class QWidget;

class MediaPlayerController : public QObject
{
    Q_OBJECT

public:
    explicit MediaPlayerController(QObject* parent = nullptr);
    ~MediaPlayerController() override;

    // Appends the file to the playlist and makes it current; plays it when autoPlay is set.
    void openMedia(const QString& path, bool autoPlay);
    // The video widget, made with that parent on the first call (the parent owns it); every call
    // makes it the player's output again.
    QVideoWidget* videoWidget(QWidget* parent);
    QMediaPlayer::State playerState() const;
    // The back end's position now, and a seek, in milliseconds.
    qint64 position() const;
    void setPosition(qint64 position);

    // The last values the player reported.
    qint64 duration() const { return m_duration; }
    qint64 reportedPosition() const { return m_position; }
    bool isVideoAvailable() const { return m_videoAvailable; }
    QString lastErrorText() const { return m_lastError; }
    // Null before the first file.
    QMediaPlaylist* playlist() const { return m_playlist; }
    MyVideoSurface* captureSurface() const { return m_surface; }
    bool isCapturing() const;
    // How long a capture waits for its frame (MediaPlayer::kCaptureGiveUpMs; tests on a loaded
    // machine give it longer).
    void setCaptureGiveUpInterval(int ms) { m_captureGiveUp.setInterval(ms); }
    QImage lastCapturedImage() const { return m_lastCaptured; }

signals:
    void state_changed_signal(QMediaPlayer::State state);
    void duration_changed(qint64 duration);
    void position_changed(qint64 position);
    void video_available_changed(bool available);
    void captured(QImage image);
    // The current file will not play, for `why` (a clause: "the file is not there").
    void cannotPlay(QString why);

public slots:
    void playFile(QString filePath);
    void togglePlayStop();
    void togglePauseResume();
    void toggleMuted();
    void togglePlayPause();
    void play();
    void pause();
    void stop();
    // Does nothing without video or while a capture waits for its frame.
    void capture();

private slots:
    void handleError(QMediaPlayer::Error error);
    void updateState(QMediaPlayer::State state);
    void updatePosition(qint64 position);
    void updateDuration(qint64 duration);
    void handleMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void updateVideoAvailable(bool available);
    void onFrameAvailable(QImage image);
    void onCaptureGivenUp();

private:
    void restoreStateBeforeCapture();

    QMediaPlayer m_player;
    QVideoWidget* m_videoWidget = nullptr;  // owned by its parent, the window
    MyVideoSurface* m_surface = nullptr;    // child
    QVideoProbe* m_probe = nullptr;         // child
    QMediaPlaylist* m_playlist = nullptr;   // child
    qint64 m_duration = 0;
    qint64 m_position = 0;
    QString m_lastError;
    bool m_videoAvailable = false;
    QImage m_lastCaptured;
    QMediaPlayer::State m_stateBeforeCapture = QMediaPlayer::StoppedState;
    QTimer m_captureGiveUp;
};
