#pragma once
// A small floating bar for a video element of the board: play/pause, stop, a position slider and
// a button that captures the current frame into the page. It drives the element's own player and
// hides itself 3000 ms after its last use. Nothing in the board program opens it yet: no command
// creates the bar or hands it a video. The element belongs to its page; the bar never deletes it.

#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QPushButton;
class QSlider;
class VideoBarPlayer;
class VideoElement;

class KtVideoToolbar : public QWidget
{
    Q_OBJECT

public:
    explicit KtVideoToolbar(QWidget* parent = nullptr);
    ~KtVideoToolbar() override;

    // Drives player, or the element's own player when none is given; null element forgets both.
    void setVideoElement(VideoElement* element, std::unique_ptr<VideoBarPlayer> player = nullptr);
    VideoElement* videoElement() const { return m_pVideoElement; }
    // Undoes every connection setVideoElement made.
    void disconnectAll();

    QPushButton* playButton() const { return m_pPlayButton; }
    QPushButton* stopButton() const { return m_pStopButton; }
    QPushButton* captureButton() const { return m_pCaptureButton; }
    QSlider* slider() const { return m_pSlider; }
    QTimer* hideTimer() const { return m_pHideTimer.get(); }
    // The play button's picture.
    QString playPicture() const { return m_playPicture; }

public slots:
    void on_PlayOrPause_Slot();
    void on_Mutex_Slot();
    void on_Stop_Slot();

private slots:
    void on_MediaStatusChanged_Slot(QMediaPlayer::MediaStatus status);
    void on_StateChanged_Slot(QMediaPlayer::State state);
    void on_PositionChanged_Slot(qint64 position);
    void on_DurationChanged_Slot(qint64 duration);
    void on_CaptureImage_Slot();
    void on_SliderDown_Slot();
    void on_SliderMove_Slot(int value);
    void on_SliderUp_Slot();
    void on_TimerComplete_Slot();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* makeButton(const QString& picture);
    void startPlayback();
    void setPlayPicture(const QString& picture);
    // Every use keeps the bar up for another 3000 ms.
    void touch();

    VideoElement* m_pVideoElement = nullptr;
    std::unique_ptr<VideoBarPlayer> m_pPlayer;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_pStopButton = nullptr;
    QPushButton* m_pCaptureButton = nullptr;
    QSlider* m_pSlider = nullptr;
    std::unique_ptr<QTimer> m_pHideTimer;
    bool m_bSliderHeld = false;
    // Milliseconds, cut to int as the slider holds them.
    int m_nHeldPosition = 0;
    QString m_playPicture;
    QList<QMetaObject::Connection> m_connections;
};
