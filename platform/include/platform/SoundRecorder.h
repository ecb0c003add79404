#pragma once
// Recording from the system's default audio input into a file (the sound of a page element). The
// board program gets its recorders from the process-wide factory, which tests replace with
// FakeSoundRecorders, so that no test needs a microphone. GUI thread only.

#include <QAudio>
#include <QAudioEncoderSettings>
#include <QAudioFormat>
#include <QMediaRecorder>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Platform {

class ISoundRecorder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QStringList supportedAudioCodecs() const = 0;
    virtual QAudioEncoderSettings audioSettings() const = 0;
    // container: the file format ("wav"), "" for the backend's default.
    virtual void setEncodingSettings(const QAudioEncoderSettings& audio, const QString& container) = 0;
    virtual void setOutputLocation(const QUrl& location) = 0;
    virtual void setVolume(qreal volume) = 0;
    virtual QMediaRecorder::State state() const = 0;
    // Why the last error() happened, in the backend's words.
    virtual QString errorString() const = 0;
    // A paused recording resumes.
    virtual void record() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

signals:
    void statusChanged(QMediaRecorder::Status status);
    void error(QMediaRecorder::Error error);
};

// Raw samples from the default audio input, without any header, written into a device.
class IPcmInput : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QAudio::State state() const = 0;
    // Starts writing into target (not owned; it must outlive the capture).
    virtual void start(QIODevice* target) = 0;
    // Resumes a suspended capture into its target.
    virtual void start() = 0;
    virtual void suspend() = 0;
    virtual void stop() = 0;
};

class ISoundRecorders
{
public:
    virtual ~ISoundRecorders() = default;
    // A new recorder owned by parent (or by the caller when parent is null).
    virtual ISoundRecorder* create(QObject* parent) = 0;
    // The format itself when the default input takes it, else the nearest one it takes.
    virtual QAudioFormat nearestInputFormat(const QAudioFormat& format) const = 0;
    // A new raw capture in that format, owned by parent (or by the caller when parent is null).
    virtual IPcmInput* createPcmInput(const QAudioFormat& format, QObject* parent) = 0;
};

// The recorders of this process: Qt Multimedia's unless a test has set others.
ISoundRecorders& soundRecorders();
// Replaces the factory (not owned); null restores Qt Multimedia's.
void setSoundRecorders(ISoundRecorders* recorders);

} // namespace Platform
