#pragma once
// The fakes of the recordings made with the real ffmpeg: a microphone that, at its stop, writes a
// WAV of 440 Hz as long as it recorded (made with ffmpeg) and reports the file finished, as Qt's
// recorder does (ToneRecorders installs itself as the process's recorder factory); and a camera
// that sends numbered frames at 25 a second, more than a video takes.

#include "Camera/tests/CameraParts.h"

#include "platform/FakeCameraFrames.h"
#include "platform/FakeSoundRecorder.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTimer>

// A microphone that records a tone: at its stop it writes a WAV of 440 Hz as long as it recorded,
// then reports the file finished, as Qt's recorder does.
class ToneRecorder : public Platform::FakeSoundRecorder
{
public:
    using FakeSoundRecorder::FakeSoundRecorder;

    void record() override
    {
        FakeSoundRecorder::record();
        m_clock.start();
    }
    void stop() override
    {
        FakeSoundRecorder::stop();
        const double seconds = qMax(0.5, m_clock.elapsed() / 1000.0);
        QProcess::execute(QStringLiteral("ffmpeg"),
                          {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                           QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), "-ac", "2", "-ar", "44100",
                           output.toLocalFile()});
        emit statusChanged(QMediaRecorder::LoadedStatus);
    }

private:
    QElapsedTimer m_clock;
};

class ToneRecorders : public Platform::FakeSoundRecorders
{
public:
    Platform::ISoundRecorder* create(QObject* parent) override
    {
        auto* recorder = new ToneRecorder(codecs, parent);
        recorders.append(recorder);
        return recorder;
    }
};

// A camera running at 25 frames a second, more than the video takes. It falls silent when the
// live view that owns the source goes (the window closed).
struct RunningCamera
{
    explicit RunningCamera(Platform::FakeCameraFrameSource* source, const QSize& size)
    {
        const QPointer<Platform::FakeCameraFrameSource> live(source);
        QObject::connect(&timer, &QTimer::timeout, &timer, [live, size, this] {
            if (!live)
                return;
            live->deliver(cameraFrame(size, QColor::fromHsv(frames * 9 % 360, 200, 160), frames));
            ++frames;
        });
        timer.start(40);
    }
    QTimer timer;
    int frames = 0;
};
