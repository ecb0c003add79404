#pragma once
// Sound recorders that record nothing: they keep what they were asked and offer the codecs the test
// sets. Installs itself as the process's factory for its lifetime.

#include "platform/SoundRecorder.h"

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
        current = QMediaRecorder::StoppedState;
    }

    QStringList codecs;
    QAudioEncoderSettings settings;
    QString container;
    QUrl output;
    qreal volume = 1;
    QMediaRecorder::State current = QMediaRecorder::StoppedState;
    QStringList calls;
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
        recorders.append(recorder);
        return recorder;
    }
    FakeSoundRecorder* last() const { return recorders.isEmpty() ? nullptr : recorders.last().data(); }

    QStringList codecs;
    QList<QPointer<FakeSoundRecorder>> recorders;
};

} // namespace Platform
