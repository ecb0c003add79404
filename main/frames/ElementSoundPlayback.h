#pragma once
// The sound attached to a frame's current element, played from the frame's play button: a press
// plays it from its start, a press while it plays stops it. From the start of playing the button
// shows the stop picture and keeps it after the sound's end, when a press plays it again. A sound
// that cannot be played is told to the user and gives the button back its play picture. Each frame
// makes one; its player comes at the first play, from the platform's sound players.

#include <QMediaPlayer>
#include <QObject>
#include <QString>

class IElement;

namespace Platform {
class ISoundPlayer;
}

class ElementSoundPlayback : public QObject
{
    Q_OBJECT

public:
    explicit ElementSoundPlayback(QObject* parent);

    // Stops the sound that plays, or plays the element's.
    void toggle(const IElement* element);
    // Plays the element's sound (null or without one: the sound played last, while it plays).
    void play(const IElement* element);
    void stop();
    bool isPlaying() const { return m_playing; }
    // ":/svg/images/svg/itemframe/play.svg" or ".../stop.svg".
    QString buttonPicture() const { return m_picture; }

signals:
    void buttonPictureChanged(const QString& path);

private:
    void setButtonPicture(const QString& path);
    void onMediaState(QMediaPlayer::State state);
    void onFailed(const QString& message);

    Platform::ISoundPlayer* m_player = nullptr;
    bool m_playing = false;
    QString m_soundPath;
    QString m_picture;
};
