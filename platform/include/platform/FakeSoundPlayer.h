#pragma once
// Sound players that play nothing: they record what they were asked and let the test end a sound
// or fail it. Installs itself as the process's factory for its lifetime.

#include "platform/SoundPlayer.h"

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

    QList<QPointer<FakeSoundPlayer>> players;
};

} // namespace Platform
