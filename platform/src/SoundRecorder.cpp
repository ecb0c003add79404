/*
 * Records sound through Qt Multimedia, either encoded to a location by a recorder or as raw PCM
 * into a QIODevice. soundRecorders() gives the factory for both, and what it creates belongs to
 * the parent passed in. For raw capture, a caller first asks nearestInputFormat() for a format the
 * device takes, then creates the input with it. The wrappers hold no state beyond the Qt object
 * they forward to.
 */
#include "platform/SoundRecorder.h"

#include "platform/ProcessWide.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioRecorder>
#include <QVideoEncoderSettings>

namespace Platform {
namespace {

// Qt Multimedia's recorder (GStreamer on Linux), on the default audio input.
class MediaSoundRecorder : public ISoundRecorder
{
public:
    explicit MediaSoundRecorder(QObject* parent)
        : ISoundRecorder(parent)
        , m_recorder(new QAudioRecorder(this))
    {
        // Both signals are passed straight on, so listeners need only the interface and never the
        // Qt recorder behind it.
        connect(m_recorder, &QMediaRecorder::statusChanged, this, &ISoundRecorder::statusChanged);
        connect(m_recorder, QOverload<QMediaRecorder::Error>::of(&QMediaRecorder::error), this,
                &ISoundRecorder::error);
    }

    QStringList supportedAudioCodecs() const override { return m_recorder->supportedAudioCodecs(); }
    QAudioEncoderSettings audioSettings() const override { return m_recorder->audioSettings(); }
    void setEncodingSettings(const QAudioEncoderSettings& audio, const QString& container) override
    {
        // Qt's call also wants video settings; default ones are passed because only sound is
        // recorded.
        m_recorder->setEncodingSettings(audio, QVideoEncoderSettings(), container);
    }
    void setOutputLocation(const QUrl& location) override { m_recorder->setOutputLocation(location); }
    void setVolume(qreal volume) override { m_recorder->setVolume(volume); }
    QMediaRecorder::State state() const override { return m_recorder->state(); }
    QString errorString() const override { return m_recorder->errorString(); }
    void record() override { m_recorder->record(); }
    void pause() override { m_recorder->pause(); }
    void stop() override { m_recorder->stop(); }

private:
    QAudioRecorder* m_recorder;
};

// Qt Multimedia's raw capture on the default audio input.
class MediaPcmInput : public IPcmInput
{
public:
    // The format is taken unchecked, so it should be one the default input supports.
    MediaPcmInput(const QAudioFormat& format, QObject* parent)
        : IPcmInput(parent)
        , m_input(new QAudioInput(format, this))
    {
    }

    QAudio::State state() const override { return m_input->state(); }
    // The target is not owned here: it must be open for writing and outlive the capture.
    void start(QIODevice* target) override { m_input->start(target); }
    // Continues a capture paused by suspend(), into the same target. A new capture begins with the
    // overload that takes a target.
    void start() override { m_input->resume(); }
    void suspend() override { m_input->suspend(); }
    void stop() override { m_input->stop(); }

private:
    QAudioInput* m_input;
};

class MediaSoundRecorders : public ISoundRecorders
{
public:
    ISoundRecorder* create(QObject* parent) override { return new MediaSoundRecorder(parent); }
    QAudioFormat nearestInputFormat(const QAudioFormat& format) const override
    {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
        // The result may differ from the request in rate, channels or sample type, so the caller
        // must interpret the data by the returned format.
        return device.isFormatSupported(format) ? format : device.nearestFormat(format);
    }
    IPcmInput* createPcmInput(const QAudioFormat& format, QObject* parent) override
    {
        return new MediaPcmInput(format, parent);
    }
};

using RecordersSource = ProcessWide<ISoundRecorders, MediaSoundRecorders>;

} // namespace

ISoundRecorders& soundRecorders()
{
    return RecordersSource::get();
}

void setSoundRecorders(ISoundRecorders* recorders)
{
    RecordersSource::replace(recorders);
}

} // namespace Platform
