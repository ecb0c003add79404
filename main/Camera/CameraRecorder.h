#pragma once
// Records the document camera: the frames the live view shows go to ffmpeg's standard input, on
// a worker thread, at a fixed 15 frames per second by the clock (the newest frame each tick: the
// last one repeated while the camera sends none, surplus ones dropped), and become an H.264 video;
// the default audio input goes into a WAV file beside it (2 channels, 44100 Hz) through the sound
// recorder layer. A camera serves one reader, the live view, so the video is made from its
// frames. convert() then joins video and sound into a new ".avi" file, on a worker thread, and
// reports its end through converted(). Lives on the GUI thread; its workers never touch widgets.

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Platform {
class ISoundRecorder;
}

class CameraRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFramesPerSecond = 15;

    explicit CameraRecorder(QObject* parent = nullptr);
    // Ends a recording and a conversion and waits for their workers.
    ~CameraRecorder() override;

    // The WAV file recorded beside a video.
    static QString soundPath(const QString& videoPath);
    // The arguments of ffmpeg for a video of frames of this size, fed raw, written to videoPath.
    static QStringList recordArguments(const QSize& size, const QString& videoPath);

    // Starts writing frames of this size to videoPath; the first frame given starts the clock. A
    // recording that runs is stopped first.
    void start(const QString& videoPath, const QSize& size);
    // The newest frame of the camera; GUI thread. Frames of another size are scaled to the video's.
    void addFrame(const QImage& frame);
    // Ends the video's input and the sound; returns at once, the video is finished on the worker.
    void stop();
    bool isRecording() const { return m_recording; }
    // Writes the recording's picture (format by the suffix) on a worker, so that showing the
    // frames never waits for it; a conversion reports its end only after the picture is written.
    void savePicture(const QImage& picture, const QString& path);
    // Joins the last recording's video and sound into a new ".avi" file in the video's folder,
    // once both are finished (a recording still running is stopped). Emits converted.
    void convert();

signals:
    // The converted file, or an empty path and why there is none.
    void converted(const QString& path, const QString& problem);

private:
    // The worker's feed: the next frame's pixels when its tick has come; false when stopped.
    bool nextFrame(QByteArray& piece);
    void startSound(const QString& path);
    void finishSound();
    // Starts the conversion once the video's worker and the sound have ended.
    void convertWhenReady();
    void joinWorkers();

    // Only between start and stop.
    bool m_recording = false;
    QString m_videoPath;
    QString m_soundPath;
    QSize m_size;
    Platform::ISoundRecorder* m_sound = nullptr;
    bool m_soundFinishing = false;
    bool m_convertAsked = false;

    // The recording worker and what it shares with the GUI thread, under m_mutex.
    std::thread m_recordWorker;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    QImage m_latest;
    bool m_stopping = false;
    int m_framesWritten = 0;
    // Set at the stop: the frames the recorded time holds; -1 until then.
    qint64 m_framesToWrite = -1;
    // When the recording started, as its sound did: the worker's clock.
    std::chrono::steady_clock::time_point m_clockStart;
    // Set by the worker when ffmpeg ended: why the video is not there, or empty.
    QString m_recordProblem;
    std::atomic_bool m_recordEnded{true};

    std::thread m_convertWorker;
    std::thread m_pictureWorker;
    std::atomic_bool m_cancel{false};
};
