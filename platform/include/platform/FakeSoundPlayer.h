#pragma once
// Sound players that play nothing: they record what they were asked and let the test end a sound
// or fail it. Installs itself as the process's factory for its lifetime.

#include "platform/SoundPlayer.h"

#include <QIODevice>
#include <QPointer>
#include <QStringList>

namespace Platform {

class FakeSoundPlayer : public ISoundPlayer
{
    Q_OBJECT

public:
    using ISoundPlayer::ISoundPlayer;

    Status play(const QString& path) override
    {
        const QString reason = unplayableSoundReason(path);
        if (!reason.isEmpty())
            return Status::fail(reason);
        played.append(path);
        playing = true;
        emit stateChanged(QMediaPlayer::PlayingState);
        return Status::ok();
    }
    void stop() override
    {
        ++stops;
        if (!playing)
            return;
        playing = false;
        emit stateChanged(QMediaPlayer::StoppedState);
    }
    // The sound came to its end.
    void finish()
    {
        playing = false;
        emit stateChanged(QMediaPlayer::StoppedState);
    }
    void fail(const QString& message)
    {
        playing = false;
        emit stateChanged(QMediaPlayer::StoppedState);
        emit failed(message);
    }

    QStringList played;
    int stops = 0;
    bool playing = false;
};

// A raw playback that the test plays to the end: it reads its source whole.
class FakePcmOutput : public IPcmOutput
{
    Q_OBJECT

public:
    FakePcmOutput(const QAudioFormat& format, QObject* parent) : IPcmOutput(parent), format(format) {}

    QAudio::State state() const override { return current; }
    void start(QIODevice* from) override
    {
        source = from;
        setState(QAudio::ActiveState);
    }
    void stop() override { setState(QAudio::StoppedState); }

    // Reads the rest of the source and reports the end, as the device does.
    void playToEnd()
    {
        if (source)
            played += source->readAll();
        setState(QAudio::IdleState);
    }

    QAudioFormat format;
    QIODevice* source = nullptr;
    QByteArray played;
    QAudio::State current = QAudio::StoppedState;

private:
    void setState(QAudio::State next)
    {
        current = next;
        emit stateChanged(next);
    }
};

class FakeSoundPlayers : public ISoundPlayers
{
public:
    FakeSoundPlayers() { setSoundPlayers(this); }
    ~FakeSoundPlayers() override { setSoundPlayers(nullptr); }

    ISoundPlayer* create(QObject* parent) override
    {
        auto* player = new FakeSoundPlayer(parent);
        players.append(player);
        return player;
    }
    FakeSoundPlayer* last() const { return players.isEmpty() ? nullptr : players.last().data(); }

    bool outputSupports(const QAudioFormat& format) const override { return !refusedFormats.contains(format); }
    IPcmOutput* createPcmOutput(const QAudioFormat& format, QObject* parent) override
    {
        auto* output = new FakePcmOutput(format, parent);
        outputs.append(output);
        return output;
    }

    QList<QPointer<FakeSoundPlayer>> players;
    QList<QAudioFormat> refusedFormats;
    QList<QPointer<FakePcmOutput>> outputs;
};

} // namespace Platform
