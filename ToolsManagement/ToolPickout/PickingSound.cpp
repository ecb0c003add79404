/*
 * Loops one sound by playing it again whenever the player reports that it stopped. m_looping tells
 * a natural end from a wanted stop, so it is cleared before the player is stopped.
 */
#include "PickingSound.h"

#include "platform/SoundPlayer.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcPickingSound, "kt.tool.pickout.sound", QtInfoMsg)

PickingSound::PickingSound(QObject* parent)
    : QObject(parent)
    , m_player(Platform::soundPlayers().create(this))
{
    // At its end the sound starts again, from the event loop, until it is stopped.
    connect(m_player, &Platform::ISoundPlayer::stateChanged, this, [this](QMediaPlayer::State state) {
        if (state == QMediaPlayer::StoppedState && m_looping)
            QTimer::singleShot(0, this, [this] {
                // Checked again because stop() or a failure may have come between the end of the
                // sound and this call.
                if (m_looping)
                    (void)m_player->play(m_path);
            });
    });
    connect(m_player, &Platform::ISoundPlayer::failed, this, [this](const QString& message) {
        qCDebug(lcPickingSound).noquote() << message;
        // Without this a file that fails would be retried over and over.
        m_looping = false;
    });
}

void PickingSound::play(const QString& path)
{
    m_looping = false;
    m_player->stop();
    m_path = path;
    const Status played = m_player->play(path);
    if (!played) {
        qCDebug(lcPickingSound).noquote() << played.error();
        return;
    }
    m_looping = true;
}

void PickingSound::stop()
{
    m_looping = false;
    m_player->stop();
}
