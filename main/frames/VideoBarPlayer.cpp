/*
 * Adapts a QMediaPlayer to the VideoBarPlayer interface by passing calls straight through and
 * relaying the player's signals as its own, with idle answers when there is no player.
 */
#include "frames/VideoBarPlayer.h"

MediaVideoBarPlayer::MediaVideoBarPlayer(QMediaPlayer* player, QObject* parent)
    : VideoBarPlayer(parent)
    , m_player(player)
{
    // A null player is allowed: nothing is connected, the setters do nothing, and the getters
    // report stopped, no media, 0 and not muted.
    if (!player)
        return;
    connect(player, &QMediaPlayer::durationChanged, this, &VideoBarPlayer::durationChanged);
    connect(player, &QMediaPlayer::positionChanged, this, &VideoBarPlayer::positionChanged);
    connect(player, &QMediaPlayer::stateChanged, this, &VideoBarPlayer::stateChanged);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &VideoBarPlayer::mediaStatusChanged);
}

QMediaPlayer::State MediaVideoBarPlayer::state() const
{
    return m_player ? m_player->state() : QMediaPlayer::StoppedState;
}

QMediaPlayer::MediaStatus MediaVideoBarPlayer::mediaStatus() const
{
    return m_player ? m_player->mediaStatus() : QMediaPlayer::NoMedia;
}

qint64 MediaVideoBarPlayer::position() const { return m_player ? m_player->position() : 0; }
qint64 MediaVideoBarPlayer::duration() const { return m_player ? m_player->duration() : 0; }
bool MediaVideoBarPlayer::isMuted() const { return m_player && m_player->isMuted(); }

void MediaVideoBarPlayer::setMuted(bool muted)
{
    if (m_player)
        m_player->setMuted(muted);
}

void MediaVideoBarPlayer::setMedia(const QUrl& media)
{
    // Qt returns from setMedia at once and loads in the background, so success or failure arrives
    // through mediaStatusChanged.
    if (m_player)
        m_player->setMedia(QMediaContent(media));
}

void MediaVideoBarPlayer::setPosition(qint64 position)
{
    // Position is in milliseconds, as in QMediaPlayer: 1500 is one and a half seconds.
    if (m_player)
        m_player->setPosition(position);
}

void MediaVideoBarPlayer::play()
{
    if (m_player)
        m_player->play();
}

void MediaVideoBarPlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void MediaVideoBarPlayer::stop()
{
    if (m_player)
        m_player->stop();
}
