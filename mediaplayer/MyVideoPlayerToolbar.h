#pragma once
// The control bar under the video: play or pause, stop, the position slider over the time label,
// capture and close (the window's own way out where no window manager gives it a frame). It only tells what the user did; the window decides. The slider reports a change
// as slideValueChanged only when the user made it: the window sets the held flag around its own
// updates of the value. Made without a parent; the window's layout adopts it, and in full screen
// the window lays it over the video.

#include <QWidget>

class PlayerSlider;
class QLabel;
class QPushButton;

class MyVideoPlayerToolbar : public QWidget
{
    Q_OBJECT

public:
    explicit MyVideoPlayerToolbar(QWidget* parent = nullptr);

    QPushButton* playButton() const { return m_playButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    QPushButton* captureButton() const { return m_captureButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QLabel* timeLabel() const { return m_timeLabel; }
    PlayerSlider* slider() const { return m_slider; }

    // Set while the user holds the handle, and by the window around its own value updates.
    bool isSliderHeld() const { return m_sliderHeld; }
    void setSliderHeld(bool held) { m_sliderHeld = held; }

signals:
    void playOrPause();
    void stop();
    void capture();
    void closeRequested();
    void slideValueChanged(int value);

public slots:
    void onSlideValueChanged(int value);
    void onSliderPressed();
    void onSliderMove(int value);
    void onSliderReleased();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* m_playButton;
    QPushButton* m_stopButton;
    QPushButton* m_captureButton;
    QPushButton* m_closeButton;
    QLabel* m_timeLabel;
    PlayerSlider* m_slider;
    bool m_sliderHeld = false;
};
