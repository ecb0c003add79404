#pragma once
// The live picture of the document camera inside the camera window: it shows every frame the
// camera sends, unscaled, freezes one into a curtain (KtPixmapWidget) that the teacher drags open
// over the live picture, hands the current frame to the window's snapshot, and records the camera
// with the microphone (CameraRecorder), converting a finished recording into the file the window
// inserts. The camera is the device file at the position of the program-wide lists that
// openCamera is given. Made by the camera window without a parent and embedded in its scene; GUI
// thread only.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

class CameraRecorder;
class KtPixmapWidget;
class QLabel;

namespace Platform {
class ICameraFrameSource;
}

class KtViewWidget : public QWidget
{
    Q_OBJECT

public:
    // How long a stop request may take before the camera is taken as stopped.
    static constexpr int kStopWaitMs = 3000;

    // resolution: "<width>x<height>", the size of the frames and of the video; any other text
    // leaves it invalid (the camera then chooses).
    explicit KtViewWidget(const QString& resolution, QWidget* parent = nullptr);
    ~KtViewWidget() override;

    // Starts showing the camera at nIndex of the program-wide lists, at the constructor's size
    // (resolution is not used). An active camera is stopped first: the new one starts once it has
    // reported so, or after kStopWaitMs.
    void openCamera(int nIndex, QString resolution);
    // Ends a recording and asks the camera to stop; returns at once (see kStopWaitMs).
    void stopCamera();
    void suspendGrab();
    void resumeGrab();
    void startGrab();
    // The newest frame; null before the first.
    QPixmap getCurrentPixmap() const;
    // With true, freezes the newest frame into the curtain, which covers the left half; then shows
    // or hides the curtain.
    void showCurtain(bool bShow);
    // Records into videoPath; the first frame shown afterwards is saved to imagePath.
    void startRecord(QString videoPath, QString imagePath);
    void stopRecord();
    bool isRecording() const;
    // Converts the last recording (stopping it when it runs); recordConverted reports the end.
    void convertRecord();

    // 0 active, 1 suspended, 2 stopped, as the camera last reported (or the stop wait decided).
    int grabberState() const { return m_grabberState; }
    QSize videoSize() const { return m_videoSize; }
    KtPixmapWidget* curtain() const { return m_pCurtain; }

signals:
    // The curtain was asked to take this size (emitted by onAddSize, even beyond its bounds).
    void changePixmapSize(QSize size);
    // For the camera window's connection; not emitted.
    void imageCaptured(int id, QImage image);
    // The camera has stopped (or is taken as stopped).
    void stopState();
    // A conversion has ended: the new video and the recording's picture, or an empty video path
    // and why there is none.
    void recordConverted(QString videoPath, QString imagePath, QString problem);

public slots:
    // Widens the curtain by pos's x (narrows it when negative).
    void onMoveDistance(QPoint pos);
    // Resizes the curtain by sz and emits changePixmapSize with the size asked for.
    void onAddSize(QSize sz);
    void onGetOneFrame(QImage image);
    void onStateChanged(int state);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void startSource(int nIndex);
    void requestStop();
    void onStopped();

    KtPixmapWidget* m_pCurtain = nullptr;
    QPixmap m_frozenPicture;
    QLabel* m_pLiveLabel = nullptr;
    CameraRecorder* m_pRecorder = nullptr;
    Platform::ICameraFrameSource* m_pSource = nullptr;
    bool m_saveNextFrame = false;
    QString m_videoPath;
    QString m_imagePath;
    int m_grabberState = 2;
    QSize m_videoSize;
    // A stop was asked for and has not been reported; the camera to open after it, or -1.
    bool m_stopping = false;
    int m_pendingIndex = -1;
    QTimer m_stopWait;
};
