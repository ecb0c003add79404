/*
 * Starts and stops the sound of a frame's element and keeps the matching button picture. toggle
 * branches on m_bPlaying, and play and stop both end by publishing a picture through setPicture.
 * The sound's path is remembered between calls, so play can repeat it without an element.
 */
#include "frames/FrameSoundPlayback.h"

#include "widget/KtTimeMsgBox.h"

#include "canvas/IElement.h"

#include "platform/SoundPlayer.h"

namespace {

const QString kPlayPicture = QStringLiteral(":/svg/images/svg/itemframe/play.svg");
const QString kStopPicture = QStringLiteral(":/svg/images/svg/itemframe/stop.svg");

} // namespace

FrameSoundPlayback::FrameSoundPlayback(QObject* parent)
    : QObject(parent)
    , m_picture(kPlayPicture)
{
}

QString FrameSoundPlayback::playPicture()
{
    return kPlayPicture;
}

void FrameSoundPlayback::setPicture(const QString& picture)
{
    m_picture = picture;
    emit pictureChanged(picture);
}

void FrameSoundPlayback::toggle(const IElement* element)
{
    if (m_bPlaying)
        stop();
    else
        play(element);
}

void FrameSoundPlayback::play(const IElement* element)
{
    // The player is made and connected once, at the first play; connecting on later plays would
    // deliver its signals more than once.
    if (!m_pPlayer) {
        m_pPlayer = Platform::soundPlayers().create(this);
        connect(m_pPlayer, &Platform::ISoundPlayer::stateChanged, this, &FrameSoundPlayback::onMediaState);
        connect(m_pPlayer, &Platform::ISoundPlayer::failed, this, &FrameSoundPlayback::onFailed);
    }
    if (element)
        m_soundPath = element->soundFilePath();
    if (!m_soundPath.isEmpty()) {
        const Status started = m_pPlayer->play(m_soundPath);
        if (!started) {
            // Nothing plays: the button must not offer to stop it.
            onFailed(started.error());
            return;
        }
        // The flag is set after play has returned, so a stopped state reported during that call
        // cannot leave it false.
        m_bPlaying = true;
    } else if (!m_bPlaying) {
        // With no path and nothing playing, the picture stays as it is, so the button does not
        // offer to stop a sound that never started.
        return;
    }
    setPicture(kStopPicture);
}

void FrameSoundPlayback::stop()
{
    if (m_pPlayer) {
        m_pPlayer->stop();
        m_bPlaying = false;
    }
    setPicture(kPlayPicture);
}

void FrameSoundPlayback::onFailed(const QString& message)
{
    m_bPlaying = false;
    setPicture(kPlayPicture);
    KtTimeMsgBox::instance()->showMessage(message, -1000, -1000);
}

void FrameSoundPlayback::onMediaState(QMediaPlayer::State state)
{
    // The button keeps the stop picture: pressed again, it plays the sound from the start.
    if (state == QMediaPlayer::StoppedState)
        m_bPlaying = false;
}
