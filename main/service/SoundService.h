#pragma once
// A plain recorder and player of raw sound: it captures the default audio input into a file, with
// no header, and plays such a file (8000 Hz, one channel, 8-bit unsigned) on the default output.
// Capture and playback are independent; each is either absent or running. Nothing in the program
// makes one yet. GUI thread only.

#include <QAudio>
#include <QFile>
#include <QObject>
#include <QString>

namespace Platform {
class IPcmInput;
class IPcmOutput;
}

class SoundService : public QObject
{
    Q_OBJECT

public:
    explicit SoundService(QObject* parent = nullptr);
    // Ends a running capture and playback before the files close.
    ~SoundService() override;

    // Truncates path and captures into it (little-endian, unsigned samples; the device's nearest
    // format when it takes no such one). A file that cannot be opened is logged; nothing records.
    void startRecording(const QString& path);
    void stopRecording();
    // Pauses a running capture, resumes a paused one.
    void toggleRecordingPause();
    // Plays path to its end; a file that cannot be opened, or an output that refuses the format,
    // is logged and plays nothing.
    void play(const QString& path);
    // Ends a playback that has come to its end; a running one goes on.
    void releasePlayback();

    bool isRecording() const { return m_pInput != nullptr; }
    bool isPlaying() const { return m_pOutput != nullptr; }

private slots:
    void finishedPlay(QAudio::State state);

private:
    // later: the output is emitting and is deleted once control is back in the event loop.
    void endPlayback(bool later);

    Platform::IPcmInput* m_pInput = nullptr;
    Platform::IPcmOutput* m_pOutput = nullptr;
    QFile m_recordFile;
    QFile m_playFile;
};
