#pragma once
// What the video bar needs of a media player: the video element's own QMediaPlayer in the
// program (MediaVideoBarPlayer), a recording fake in tests. Owned by the bar.

#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QUrl>

class VideoBarPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QMediaPlayer::State state() const = 0;
    virtual QMediaPlayer::MediaStatus mediaStatus() const = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual bool isMuted() const = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void setMedia(const QUrl& media) = 0;
    virtual void setPosition(qint64 position) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

signals:
    void durationChanged(qint64 duration);
    void positionChanged(qint64 position);
    void stateChanged(QMediaPlayer::State state);
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
};

// Drives a QMediaPlayer that someone else owns (the video element); stops at once when the player
// goes.
class MediaVideoBarPlayer : public VideoBarPlayer
{
    Q_OBJECT

public:
    MediaVideoBarPlayer(QMediaPlayer* player, QObject* parent);

    QMediaPlayer::State state() const override;
    QMediaPlayer::MediaStatus mediaStatus() const override;
    qint64 position() const override;
    qint64 duration() const override;
    bool isMuted() const override;
    void setMuted(bool muted) override;
    void setMedia(const QUrl& media) override;
    void setPosition(qint64 position) override;
    void play() override;
    void pause() override;
    void stop() override;

private:
    QPointer<QMediaPlayer> m_player;
};
