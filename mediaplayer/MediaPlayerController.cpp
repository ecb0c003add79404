/*
 * Wraps one QMediaPlayer: commands go straight to it, and its reports are stored and then sent on
 * as the controller's own signals. A capture runs over several events: capture notes the player's
 * state, arms the surface and the timer and nudges the player into showing a frame. The probe
 * hands frames to the surface, which reports back through onFrameAvailable. Either that or the
 * timeout in onCaptureGivenUp ends the capture, and both put the noted state back.
 */
#include "MediaPlayerController.h"

#include "MediaPlayerConstants.h"
#include "MediaPlayerLog.h"
#include "MyVideoSurface.h"

#include "platform/MissingHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMediaPlaylist>
#include <QMetaEnum>
#include <QUrl>
#include <QVideoProbe>
#include <QVideoWidget>

namespace {

QUrl localMedia(const QString& path)
{
    // The back end reads a relative path as nothing at all.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

// Whether GStreamer finds its plug-in of the film decoders, in the folders it searches itself: the
// system folder (or the ones its environment names instead) and the added ones.
bool filmDecodersInstalled()
{
    // An unset variable gives an empty list, and empty parts between colons are dropped.
    const auto folders = [](const char* variable) {
        return QString::fromLocal8Bit(qgetenv(variable)).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    };
    QStringList searched = folders("GST_PLUGIN_PATH_1_0") + folders("GST_PLUGIN_PATH");
    // A variable that is set but empty still replaces the system folder, here with no folder at
    // all; the versioned name wins over the plain one.
    if (qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH_1_0"))
        searched << folders("GST_PLUGIN_SYSTEM_PATH_1_0");
    else if (qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH"))
        searched << folders("GST_PLUGIN_SYSTEM_PATH");
    else
        searched << QLibraryInfo::location(QLibraryInfo::LibrariesPath) + QStringLiteral("/gstreamer-1.0");
    for (const QString& folder : qAsConst(searched))
        if (QFileInfo::exists(QDir(folder).filePath(QLatin1String(MediaPlayer::kFilmDecodersPlugin))))
            return true;
    return false;
}

} // namespace

MediaPlayerController::MediaPlayerController(QObject* parent)
    : QObject(parent)
{
    connect(&m_player, &QMediaPlayer::positionChanged, this, &MediaPlayerController::updatePosition);
    connect(&m_player, &QMediaPlayer::durationChanged, this, &MediaPlayerController::updateDuration);
    connect(&m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            &MediaPlayerController::handleError);
    connect(&m_player, &QMediaPlayer::stateChanged, this, &MediaPlayerController::updateState);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerController::handleMediaStatusChanged);
    connect(&m_player, &QMediaPlayer::videoAvailableChanged, this, &MediaPlayerController::updateVideoAvailable);

    m_surface = new MyVideoSurface(this);
    connect(m_surface, &MyVideoSurface::frameAvailable, this, &MediaPlayerController::onFrameAvailable);
    m_probe = new QVideoProbe(this);
    // Without a working probe the player still plays, but no frame reaches the surface and each
    // capture runs into its timeout.
    if (m_probe->setSource(&m_player)) {
        // The probe reports on this thread; present copies the frame's pixels all the same.
        connect(m_probe, &QVideoProbe::videoFrameProbed, m_surface, &MyVideoSurface::present);
    } else {
        qCWarning(lcMediaPlayer) << "The media back end shows no frames to a probe: captures will give no picture.";
    }

    m_captureGiveUp.setSingleShot(true);
    m_captureGiveUp.setInterval(MediaPlayer::kCaptureGiveUpMs);
    connect(&m_captureGiveUp, &QTimer::timeout, this, &MediaPlayerController::onCaptureGivenUp);
}

// The cast picks one of setSource's overloads, as a bare nullptr would fit both the media object
// and the recorder.
MediaPlayerController::~MediaPlayerController()
{
    // The probe and the playlist are children, deleted after the player: let go of it first.
    m_probe->setSource(static_cast<QMediaObject*>(nullptr));
    m_player.setPlaylist(nullptr);
}

void MediaPlayerController::openMedia(const QString& path, bool autoPlay)
{
    if (!m_playlist)
        m_playlist = new QMediaPlaylist(this);
    // playFile sets a media of its own, which takes the playlist off the player.
    if (m_player.playlist() != m_playlist)
        m_player.setPlaylist(m_playlist);
    m_playlist->addMedia(localMedia(path));
    // The new file is the last entry: after a third file the count is 3 and the index 2. Opening
    // the same path twice adds two entries.
    m_playlist->setCurrentIndex(m_playlist->mediaCount() - 1);
    if (autoPlay)
        play();
}

QVideoWidget* MediaPlayerController::videoWidget(QWidget* parent)
{
    // The parent counts on the first call; later calls return the same widget and ignore theirs.
    if (!m_videoWidget) {
        m_videoWidget = new QVideoWidget(parent);
        m_videoWidget->setStyleSheet(QLatin1String(MediaPlayer::kVideoWidgetStyleSheet));
    }
    m_player.setVideoOutput(m_videoWidget);
    m_videoWidget->setAspectRatioMode(Qt::KeepAspectRatio);
    return m_videoWidget;
}

QMediaPlayer::State MediaPlayerController::playerState() const
{
    return m_player.state();
}

qint64 MediaPlayerController::position() const
{
    return m_player.position();
}

void MediaPlayerController::setPosition(qint64 position)
{
    m_player.setPosition(position);
}

bool MediaPlayerController::isCapturing() const
{
    return m_surface->isCapturePending();
}

// Bypasses the playlist, so the file is not added to it; the next openMedia puts the playlist back
// on the player.
void MediaPlayerController::playFile(QString filePath)
{
    m_player.setMedia(localMedia(filePath));
    m_player.play();
}

// A paused player counts as running here and is stopped, not resumed.
void MediaPlayerController::togglePlayStop()
{
    if (m_player.state() != QMediaPlayer::StoppedState)
        m_player.stop();
    else
        m_player.play();
}

// Resumes from paused alone; in any other state, stopped included, it asks for a pause.
// togglePlayPause differs in that it starts a stopped player.
void MediaPlayerController::togglePauseResume()
{
    if (m_player.state() == QMediaPlayer::PausedState)
        m_player.play();
    else
        m_player.pause();
}

void MediaPlayerController::toggleMuted()
{
    m_player.setMuted(!m_player.isMuted());
}

void MediaPlayerController::togglePlayPause()
{
    if (m_player.state() == QMediaPlayer::PlayingState)
        m_player.pause();
    else
        m_player.play();
}

void MediaPlayerController::play()
{
    m_player.play();
}

void MediaPlayerController::pause()
{
    m_player.pause();
}

void MediaPlayerController::stop()
{
    m_player.stop();
}

void MediaPlayerController::capture()
{
    if (!m_videoAvailable) {
        qCInfo(lcMediaPlayer) << "Nothing to capture: the player shows no video.";
        return;
    }
    if (m_surface->isCapturePending()) {
        qCDebug(lcMediaPlayer) << "A capture waits for its frame already.";
        return;
    }
    // The order matters: the state is read before the pause below changes it, and the surface is
    // armed before the player is made to show a frame, or that frame could pass unused.
    m_stateBeforeCapture = m_player.state();
    m_surface->setCapturePending(true);
    m_captureGiveUp.start();
    // A paused player hands out no further frames: a seek to where it stands has it show that
    // frame again. A stopped one shows its first frame when it is paused.
    switch (m_stateBeforeCapture) {
    case QMediaPlayer::PlayingState:
        // Pausing holds the picture at the current place, and the seek to that same place brings
        // its frame out again.
        m_player.pause();
        m_player.setPosition(m_player.position());
        break;
    case QMediaPlayer::PausedState:
        m_player.setPosition(m_player.position());
        break;
    case QMediaPlayer::StoppedState:
        m_player.pause();
        break;
    }
}

void MediaPlayerController::onFrameAvailable(QImage image)
{
    // The timer stops first, so that a slow receiver of captured cannot lead to a give-up. The
    // image is stored before the signal, so receivers can already read lastCapturedImage.
    m_captureGiveUp.stop();
    m_lastCaptured = image;
    emit captured(image);
    restoreStateBeforeCapture();
}

void MediaPlayerController::onCaptureGivenUp()
{
    // A timeout that finds no capture waiting must leave the player alone, or it would force an
    // old state on it.
    if (!m_surface->isCapturePending())
        return;
    // Disarmed before playback resumes, so that a late frame is not taken for a capture already
    // given up.
    m_surface->setCapturePending(false);
    qCWarning(lcMediaPlayer).noquote()
        << QStringLiteral("No video frame came within %1 ms: the capture was given up, nothing was sent.")
               .arg(MediaPlayer::kCaptureGiveUpMs);
    restoreStateBeforeCapture();
}

// Sets the state noted by capture, so a play, pause or stop asked for while the capture waited is
// overridden.
void MediaPlayerController::restoreStateBeforeCapture()
{
    switch (m_stateBeforeCapture) {
    case QMediaPlayer::PlayingState:
        m_player.play();
        break;
    case QMediaPlayer::PausedState:
        m_player.pause();
        break;
    case QMediaPlayer::StoppedState:
        m_player.stop();
        break;
    }
}

// Stores and logs the error, then emits cannotPlay once, with the most useful reason it has.
void MediaPlayerController::handleError(QMediaPlayer::Error error)
{
    m_lastError = m_player.errorString();
    // The enumeration is declared the old way, so it is found by its name.
    const QMetaObject& meta = QMediaPlayer::staticMetaObject;
    // Turns the number into its name for the log, such as FormatError.
    const QMetaEnum errors = meta.enumerator(meta.indexOfEnumerator("Error"));
    qCWarning(lcMediaPlayer).noquote()
        << QStringLiteral("QMediaPlayer::%1 \"%2\"").arg(QLatin1String(errors.valueToKey(error)), m_lastError);
    // A stream with no decoder: a film of the most common kind plays once the decoders are there.
    if (error == QMediaPlayer::FormatError && !filmDecodersInstalled()) {
        const QString package = QLatin1String(MediaPlayer::kFilmDecodersPackage);
        Platform::tellMissingHelper(
            package, Platform::missingHelperSentence(QCoreApplication::translate("PlayerStartup", MediaPlayer::kFilmDecodersFeature), package));
        emit cannotPlay(tr("the decoders of its format are not installed (the Debian package %1)").arg(package));
        return;
    }
    // The back end may give no text, and the window still needs a reason to show.
    emit cannotPlay(m_lastError.isEmpty() ? tr("the player could not read it") : m_lastError);
}

void MediaPlayerController::updateState(QMediaPlayer::State state)
{
    emit state_changed_signal(state);
}

// Stores the value before the signal, so a receiver that calls reportedPosition sees the new one;
// updateDuration and updateVideoAvailable keep the same order.
void MediaPlayerController::updatePosition(qint64 position)
{
    m_position = position;
    emit position_changed(position);
}

void MediaPlayerController::updateDuration(qint64 duration)
{
    m_duration = duration;
    emit duration_changed(duration);
}

// Logs invalid media and emits nothing; cannotPlay comes from handleError.
void MediaPlayerController::handleMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::InvalidMedia)
        qCWarning(lcMediaPlayer).noquote() << QStringLiteral("\"%1\"").arg(m_player.errorString());
}

void MediaPlayerController::updateVideoAvailable(bool available)
{
    // This flag decides whether capture does anything.
    m_videoAvailable = available;
    emit video_available_changed(available);
}
