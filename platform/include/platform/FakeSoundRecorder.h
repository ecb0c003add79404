#pragma once
// Sound recorders that record nothing, or the bytes the test gives them (written to the output at
// the stop): they keep what they were asked and offer the codecs the test sets. Installs itself as
// the process's factory for its lifetime.

#include "platform/SoundRecorder.h"

#include <QFile>
#include <QIODevice>
#include <QPointer>

namespace Platform {

class FakeSoundRecorder : public ISoundRecorder
{
    Q_OBJECT

public:
    FakeSoundRecorder(QStringList codecs, QObject* parent) : ISoundRecorder(parent), codecs(std::move(codecs)) {}

    QStringList supportedAudioCodecs() const override { return codecs; }
    QAudioEncoderSettings audioSettings() const override { return settings; }
    void setEncodingSettings(const QAudioEncoderSettings& audio, const QString& format) override
    {
        settings = audio;
        container = format;
    }
    void setOutputLocation(const QUrl& location) override { output = location; }
    void setVolume(qreal value) override { volume = value; }
    QMediaRecorder::State state() const override { return current; }
    QString errorString() const override { return problem; }
    // The backend failed: the recording ends, nothing more is written.
    void fail(QMediaRecorder::Error code, const QString& reason)
    {
        problem = reason;
        current = QMediaRecorder::StoppedState;
        emit error(code);
    }
    void record() override
    {
        calls.append(QStringLiteral("record"));
        current = QMediaRecorder::RecordingState;
    }
    void pause() override
    {
        calls.append(QStringLiteral("pause"));
        current = QMediaRecorder::PausedState;
    }
    void stop() override
    {
        calls.append(QStringLiteral("stop"));
        const bool wasRecording = current != QMediaRecorder::StoppedState;
        current = QMediaRecorder::StoppedState;
        QFile file(output.toLocalFile());
        if (wasRecording && !recorded.isEmpty() && file.open(QIODevice::WriteOnly))
            file.write(recorded);
    }

    QStringList codecs;
    QAudioEncoderSettings settings;
    QString container;
    QUrl output;
    qreal volume = 1;
    QMediaRecorder::State current = QMediaRecorder::StoppedState;
    QStringList calls;
    QString problem;
    QByteArray recorded;
};

// A raw capture that writes what the test feeds it while it is active.
class FakePcmInput : public IPcmInput
{
    Q_OBJECT

public:
    FakePcmInput(const QAudioFormat& format, QObject* parent) : IPcmInput(parent), format(format) {}

    QAudio::State state() const override { return current; }
    void start(QIODevice* to) override
    {
        target = to;
        current = QAudio::ActiveState;
    }
    void start() override { current = QAudio::ActiveState; }
    void suspend() override { current = QAudio::SuspendedState; }
    void stop() override { current = QAudio::StoppedState; }

    // Samples from the microphone; false when the capture is not active.
    bool feed(const QByteArray& samples)
    {
        if (current != QAudio::ActiveState || !target)
            return false;
        return target->write(samples) == samples.size();
    }

    QAudioFormat format;
    QIODevice* target = nullptr;
    QAudio::State current = QAudio::StoppedState;
};

class FakeSoundRecorders : public ISoundRecorders
{
public:
    explicit FakeSoundRecorders(QStringList offered = {QStringLiteral("audio/pcm")}) : codecs(std::move(offered))
    {
        setSoundRecorders(this);
    }
    ~FakeSoundRecorders() override { setSoundRecorders(nullptr); }

    ISoundRecorder* create(QObject* parent) override
    {
        auto* recorder = new FakeSoundRecorder(codecs, parent);
        recorder->recorded = recorded;
        recorders.append(recorder);
        return recorder;
    }
    FakeSoundRecorder* last() const { return recorders.isEmpty() ? nullptr : recorders.last().data(); }

    QAudioFormat nearestInputFormat(const QAudioFormat& format) const override
    {
        return inputFormat.isValid() ? inputFormat : format;
    }
    IPcmInput* createPcmInput(const QAudioFormat& format, QObject* parent) override
    {
        auto* input = new FakePcmInput(format, parent);
        inputs.append(input);
        return input;
    }

    QStringList codecs;
    // The format the input offers in place of any other; invalid: it takes every format.
    QAudioFormat inputFormat;
    QList<QPointer<FakePcmInput>> inputs;
    // Given to every recorder made from now on.
    QByteArray recorded;
    QList<QPointer<FakeSoundRecorder>> recorders;
};

} // namespace Platform
