/*
 * Plays an element's sound through a platform player and announces which picture the button should
 * show. toggle decides by m_playing, which a successful start sets and a stop, a failure or the
 * player's stopped state clears. Errors returned at the start and failures signalled later both go
 * through onFailed, so flag, picture and message stay in step.
 */
#include "frames/ElementSoundPlayback.h"

#include "widget/KtTimeMsgBox.h"

#include "canvas/IElement.h"

#include "platform/SoundPlayer.h"

namespace {
const QString kPlayPicture = QStringLiteral(":/svg/images/svg/itemframe/play.svg");
const QString kStopPicture = QStringLiteral(":/svg/images/svg/itemframe/stop.svg");
} // namespace

ElementSoundPlayback::ElementSoundPlayback(QObject* parent)
    : QObject(parent)
    , m_picture(kPlayPicture)
{
}

void ElementSoundPlayback::toggle(const IElement* element)
{
    if (m_playing)
        stop();
    else
        play(element);
}

void ElementSoundPlayback::play(const IElement* element)
{
    if (!m_player) {
        m_player = Platform::soundPlayers().create(this);
        connect(m_player, &Platform::ISoundPlayer::stateChanged, this, &ElementSoundPlayback::onMediaState);
        connect(m_player, &Platform::ISoundPlayer::failed, this, &ElementSoundPlayback::onFailed);
    }
    // A null element leaves the previous path, which is then played again. An element without a
    // sound empties it: nothing new starts, and a sound already playing goes on.
    if (element)
        m_soundPath = element->soundFilePath();
    if (!m_soundPath.isEmpty()) {
        const Status started = m_player->play(m_soundPath);
        if (!started) {
            // Nothing plays: the button must not offer to stop it.
            onFailed(started.error());
            return;
        }
        m_playing = true;
    } else if (!m_playing) {
        return;
    }
    setButtonPicture(kStopPicture);
}

void ElementSoundPlayback::stop()
{
    // Before the first play there is no player, yet the play picture is still set and announced.
    if (m_player) {
        m_player->stop();
        m_playing = false;
    }
    setButtonPicture(kPlayPicture);
}

void ElementSoundPlayback::setButtonPicture(const QString& path)
{
    m_picture = path;
    emit buttonPictureChanged(path);
}

void ElementSoundPlayback::onFailed(const QString& message)
{
    m_playing = false;
    setButtonPicture(kPlayPicture);
    KtTimeMsgBox::instance()->showMessage(message, -1000, -1000);
}

void ElementSoundPlayback::onMediaState(QMediaPlayer::State state)
{
    // The button keeps the stop picture: pressed again, it plays the sound from the start.
    if (state == QMediaPlayer::StoppedState)
        m_playing = false;
}
