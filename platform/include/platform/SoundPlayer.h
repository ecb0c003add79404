#pragma once
// Playback of one sound file at a time (a sound attached to a page element). The board program
// gets its players from the process-wide factory, which tests replace with FakeSoundPlayers, so
// that no test needs a sound device. GUI thread only.

#include "platform/Result.h"

#include <QAudio>
#include <QAudioFormat>
#include <QMediaPlayer>
#include <QObject>
#include <QString>

namespace Platform {

class ISoundPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the file from its beginning. Fails at once, playing nothing, for a file that is gone
    // or cannot be read; a file that turns out not to be a sound is reported by failed().
    virtual Status play(const QString& path) = 0;
    virtual void stop() = 0;

signals:
    // Playing, paused or stopped (also at the end of the sound).
    void stateChanged(QMediaPlayer::State state);
    // The sound could not be played after all; the player has stopped.
    void failed(const QString& message);
};

// Raw samples, without any header, read from a device and played on the default audio output.
class IPcmOutput : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QAudio::State state() const = 0;
    // Starts reading from source (not owned; it must outlive the playback).
    virtual void start(QIODevice* source) = 0;
    virtual void stop() = 0;

signals:
    // Idle once the source has been played to its end.
    void stateChanged(QAudio::State state);
};

class ISoundPlayers
{
public:
    virtual ~ISoundPlayers() = default;
    // A new player owned by parent.
    virtual ISoundPlayer* create(QObject* parent) = 0;
    virtual bool outputSupports(const QAudioFormat& format) const = 0;
    // A new raw playback in that format, owned by parent (or by the caller when parent is null).
    virtual IPcmOutput* createPcmOutput(const QAudioFormat& format, QObject* parent) = 0;
};

// The players of this process: Qt Multimedia's unless a test has set others.
ISoundPlayers& soundPlayers();
// Replaces the factory (not owned); null restores Qt Multimedia's.
void setSoundPlayers(ISoundPlayers* players);

// The sentence for a sound file that cannot be played; "" when it can be opened.
QString unplayableSoundReason(const QString& path);

} // namespace Platform
