#pragma once
// The sound playback of a selection frame's play button, shared by both frames: plays the
// element's attached sound, stops it, and tells which picture the button shows (play, or stop
// while a sound plays). The player comes from the platform's factory on the first play and lives
// with the playback, which its frame owns.

#include <QMediaPlayer>
#include <QObject>
#include <QString>

class IElement;

namespace Platform {
class ISoundPlayer;
}

class FrameSoundPlayback : public QObject
{
    Q_OBJECT

public:
    explicit FrameSoundPlayback(QObject* parent);

    // The sound of element (null keeps the last one) from its beginning. A sound that cannot play
    // is told to the teacher and leaves the play picture.
    void play(const IElement* element);
    void stop();
    // stop() while playing, otherwise play().
    void toggle(const IElement* element);

    bool isPlaying() const { return m_bPlaying; }
    // ":/svg/images/svg/itemframe/play.svg" or ".../stop.svg".
    QString picture() const { return m_picture; }
    static QString playPicture();

signals:
    void pictureChanged(const QString& picture);

private slots:
    void onMediaState(QMediaPlayer::State state);
    void onFailed(const QString& message);

private:
    void setPicture(const QString& picture);

    Platform::ISoundPlayer* m_pPlayer = nullptr;
    bool m_bPlaying = false;
    QString m_soundPath;
    QString m_picture;
};
