/*
 * Joins a media controller, a control bar and the board link in one window. The controller's
 * signals set the icon, the slider, the time label and the choice between thumbnail and video; the
 * bar's signals go back to the controller as play, stop, seek and capture. Captured pictures leave
 * through the link, and packets from it go to the packet handler. In full screen two timers share
 * m_lastCursor: one hides the bar and the cursor at rest, the other brings them back after a move.
 * enterFullscreen takes the bar out of the layout, exitFullscreen puts it back.
 */
#include "MyVideoPlayerWidget.h"

#include "AppGlobal.h"
#include "KtSvgTransformPng.h"
#include "KtTcpSocket.h"
#include "MediaPlayerConstants.h"
#include "MediaPlayerLog.h"
#include "MyVideoPlayerToolbar.h"
#include "PlayerScale.h"
#include "PlayerSlider.h"
#include "ToolPacketHandler.h"
#include "ToolPictureHandOver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <limits>

namespace {

// Two is the least width, not a limit: 5 gives "05", 100 hours stay "100".
QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A slider value for a position in milliseconds: the slider counts in int.
int sliderValue(qint64 milliseconds)
{
    // Clamped before the cast, so a position beyond the int range (about 24.8 days) stays at the
    // end instead of wrapping to a negative value.
    return int(qBound<qint64>(0, milliseconds, std::numeric_limits<int>::max()));
}

} // namespace

MyVideoPlayerWidget::MyVideoPlayerWidget(QWidget* parent)
    : QWidget(parent)
    , m_cursorSource([this] { return mapFromGlobal(QCursor::pos()); })
{
    setObjectName(QLatin1String(MediaPlayer::kWindowObjectName));
    setStyleSheet(QLatin1String(MediaPlayer::kWindowStyleSheet));
    setAcceptDrops(true);
    connect(&m_controller, &MediaPlayerController::state_changed_signal, this,
            &MyVideoPlayerWidget::mediaplayer_state_changed_slot);
    connect(&m_controller, &MediaPlayerController::duration_changed, this, &MyVideoPlayerWidget::duration_changed_slot);
    connect(&m_controller, &MediaPlayerController::position_changed, this, &MyVideoPlayerWidget::position_changed_slot);
    connect(&m_controller, &MediaPlayerController::video_available_changed, this,
            &MyVideoPlayerWidget::handleVideoAvailable);
    connect(&m_controller, &MediaPlayerController::captured, this, &MyVideoPlayerWidget::handleCaptured);
    connect(&m_controller, &MediaPlayerController::cannotPlay, this, &MyVideoPlayerWidget::showCannotPlay);

    // The two timers are only set up here; enterFullscreen starts the first, and that one's
    // timeout starts the second.
    m_stationaryTimer.setInterval(MediaPlayer::kStationaryIntervalMs);
    connect(&m_stationaryTimer, &QTimer::timeout, this, &MyVideoPlayerWidget::onMouseStationaryTimeOut);
    m_movePollTimer.setInterval(MediaPlayer::kMovePollIntervalMs);
    connect(&m_movePollTimer, &QTimer::timeout, this, &MyVideoPlayerWidget::onMouseMoveTimeOut);

    // The payloads come from the link's thread, queued; the handler answers through the link.
    m_link = std::make_unique<KtTcpSocket>();
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    // Connected before the thread starts, so that no early packet is emitted with nobody
    // listening.
    connect(m_link.get(), &KtTcpSocket::onReceivePacket_Signal, this, &MyVideoPlayerWidget::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_thumbnail = new QLabel(this);
    m_thumbnail->setPixmap(QPixmap(QLatin1String(MediaPlayer::kThumbnailPicture)));
    m_thumbnail->setAlignment(Qt::AlignCenter);
    const int thumbnailSide = PlayerScale::scaled(MediaPlayer::kThumbnailMinimumSize);
    m_thumbnail->setMinimumSize(thumbnailSide, thumbnailSide);
    m_notice = new QLabel(this);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setStyleSheet(QLatin1String(MediaPlayer::kNoticeStyleSheet));
    m_notice->hide();
    m_toolbar = new MyVideoPlayerToolbar;
    connect(m_toolbar, &MyVideoPlayerToolbar::playOrPause, this, &MyVideoPlayerWidget::onTogglePlayPause);
    connect(m_toolbar, &MyVideoPlayerToolbar::closeRequested, this, &QWidget::close);
    connect(m_toolbar, &MyVideoPlayerToolbar::stop, this, &MyVideoPlayerWidget::onStop);
    connect(m_toolbar, &MyVideoPlayerToolbar::capture, this, &MyVideoPlayerWidget::onCapture);
    connect(m_toolbar, &MyVideoPlayerToolbar::slideValueChanged, this, &MyVideoPlayerWidget::onSlideValueChaged);
    m_videoWidget = m_controller.videoWidget(this);
    m_layout->addWidget(m_thumbnail);
    m_layout->addWidget(m_notice);
    m_layout->addWidget(m_videoWidget);
    m_layout->addWidget(m_toolbar);
    // No state change has been signalled yet, so the slot is called by hand for the play icon and
    // the disabled stop button. It needs the bar to exist.
    mediaplayer_state_changed_slot(QMediaPlayer::StoppedState);
}

MyVideoPlayerWidget::~MyVideoPlayerWidget()
{
    // The override cursor belongs to the application, not to this window: a blank one left set
    // would outlive it.
    setBlankCursor(false);
}

void MyVideoPlayerWidget::openMedia(const QString& path, bool autoPlay)
{
    // Set before the file is checked, because showCannotPlay takes the name in its sentence from
    // here.
    m_currentFilePath = path;
    m_notice->hide();
    // An earlier failure hid both thumbnail and video, so the thumbnail has to be brought back.
    // isHidden asks about the widget itself; isVisible would also be false just because the window
    // is not shown yet.
    m_thumbnail->setVisible(m_videoWidget->isHidden());
    // A folder fails this test as well as a missing file; neither reaches the controller.
    if (!QFileInfo(path).isFile()) {
        showCannotPlay(tr("the file is not there"));
        return;
    }
    m_controller.openMedia(path, autoPlay);
}

// Reached from openMedia and from the controller's cannotPlay signal. The notice stays until the
// next openMedia hides it.
void MyVideoPlayerWidget::showCannotPlay(const QString& why)
{
    // Both values go into one arg call, which replaces the markers in a single pass: a film named
    // "a%2.mp4" keeps its "%2". The window shows the bare file name, the log adds the full path.
    const QString sentence =
        tr("The film '%1' cannot be played: %2.").arg(QFileInfo(m_currentFilePath).fileName(), why);
    qCWarning(lcMediaPlayer).noquote() << sentence << QStringLiteral("(%1)").arg(m_currentFilePath);
    m_notice->setText(sentence);
    // The sentence takes the place of the film's picture.
    m_thumbnail->hide();
    m_videoWidget->hide();
    m_notice->show();
}

// Each unit is the remainder of the larger one, and fractions of a second are dropped: 3 599 999
// ms gives 0 hours, 59 minutes and 59 seconds, so "59:59"; one millisecond more gives "01:00:00".
QString MyVideoPlayerWidget::timeText(qint64 milliseconds)
{
    const qint64 hours = milliseconds / 3600000;
    const qint64 minutes = milliseconds % 3600000 / 60000;
    const qint64 seconds = milliseconds % 60000 / 1000;
    if (hours != 0)
        return QStringLiteral("%1:%2:%3").arg(twoDigits(hours), twoDigits(minutes), twoDigits(seconds));
    return QStringLiteral("%1:%2").arg(twoDigits(minutes), twoDigits(seconds));
}

// The source must hold a function: enterFullscreen and both timer slots call it unchecked, and an
// empty std::function throws when called.
void MyVideoPlayerWidget::setCursorSource(CursorSource source)
{
    m_cursorSource = std::move(source);
}

void MyVideoPlayerWidget::showTool()
{
    show();
}

void MyVideoPlayerWidget::hideTool()
{
    hide();
}

void MyVideoPlayerWidget::mediaplayer_state_changed_slot(QMediaPlayer::State state)
{
    const int side = PlayerScale::scaled(MediaPlayer::kIconSize);
    // Paused and stopped both show the play icon; the stop button tells them apart, as it stays
    // enabled while paused.
    const char* icon = state == QMediaPlayer::PlayingState ? MediaPlayer::kPauseIcon : MediaPlayer::kPlayIcon;
    m_toolbar->playButton()->setIcon(
        QIcon(KtSvgTransformPng::instance()->toPixmap(QLatin1String(icon), QSize(side, side))));
    m_toolbar->playButton()->setIconSize(QSize(side, side));
    m_toolbar->stopButton()->setEnabled(state != QMediaPlayer::StoppedState);
}

void MyVideoPlayerWidget::duration_changed_slot(qint64 duration)
{
    m_duration = duration;
    PlayerSlider* slider = m_toolbar->slider();
    slider->setRange(0, sliderValue(duration));
    // With no known length there is nothing to seek in, so a duration of 0 disables the slider.
    slider->setEnabled(duration > 0);
    // A page step is a tenth of the film: 600 000 ms gives steps of 60 000 ms, one minute.
    slider->setPageStep(sliderValue(duration / 10));
    refreshTimeLabel();
}

void MyVideoPlayerWidget::position_changed_slot(qint64 position)
{
    // Recorded even while the handle is held, so the time label keeps following the playback
    // during a drag.
    m_position = position;
    PlayerSlider* slider = m_toolbar->slider();
    // Not while the user holds the handle: the value would jump back and forth under the mouse.
    if (!slider->isSliderDown()) {
        // setValue emits its change before it returns, so the flag must enclose the call;
        // otherwise each playback tick would come back as a seek. Inside this branch the user is
        // not holding the handle, so clearing the flag ends no hold of theirs.
        m_toolbar->setSliderHeld(true);
        slider->setValue(sliderValue(position));
        m_toolbar->setSliderHeld(false);
    }
    refreshTimeLabel();
}

void MyVideoPlayerWidget::refreshTimeLabel()
{
    // Each half picks its own form, so a long film can read "01:05/01:02:05".
    m_toolbar->timeLabel()->setText(timeText(m_position) + QLatin1Char('/') + timeText(m_duration));
}

// Thumbnail and video widget are shown in turn, never both. The argument is kept in
// m_videoAvailable, from which the full-screen switches call this again.
void MyVideoPlayerWidget::handleVideoAvailable(bool bOk)
{
    m_videoAvailable = bOk;
    // Full screen shows the video widget even without video; isFullScreen must therefore already
    // be up to date when this is called.
    const bool showVideo = bOk || isFullScreen();
    if (bOk)
        qCDebug(lcMediaPlayer) << "video available..., autostart:" << AppGlobal::instance()->autoStart();
    m_videoWidget->setVisible(showVideo);
    m_thumbnail->setVisible(!showVideo);
}

void MyVideoPlayerWidget::onSlideValueChaged(int position)
{
    // Compared with the controller's own position at this moment, not with m_position. A
    // difference of exactly kSmallestSeekMs still seeks.
    if (qAbs(m_controller.position() - position) < MediaPlayer::kSmallestSeekMs)
        return;
    m_controller.setPosition(position);
}

// Puts the video widget in place of the thumbnail at once, without waiting for the controller's
// signal.
void MyVideoPlayerWidget::onTogglePlayPause()
{
    m_controller.togglePlayPause();
    handleVideoAvailable(true);
}

// Brings the thumbnail back in the normal window; in full screen the video widget stays, as
// handleVideoAvailable decides.
void MyVideoPlayerWidget::onStop()
{
    m_controller.stop();
    m_videoWidget->update();
    m_videoAvailable = false;
    handleVideoAvailable(false);
}

// Only makes the request; the picture comes back through the captured signal to handleCaptured.
void MyVideoPlayerWidget::onCapture()
{
    m_controller.capture();
}

void MyVideoPlayerWidget::handleCaptured(QImage image)
{
    // In the background: the encoding of a large frame would stall the video for half a second.
    // The hand-over logs why when nothing could be sent.
    ToolPictureHandOver::sendPictureInBackground(image, *m_link);
}

void MyVideoPlayerWidget::onReceivePacket_Slot(QByteArray packet)
{
    m_packets->handle(packet);
}

void MyVideoPlayerWidget::mousePressEvent(QMouseEvent* event)
{
    m_mousePressed = true;
    QWidget::mousePressEvent(event);
}

void MyVideoPlayerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only when its press arrived here too.
    if (m_mousePressed) {
        m_toolbar->show();
        setBlankCursor(false);
    }
    m_mousePressed = false;
    QWidget::mouseReleaseEvent(event);
}

void MyVideoPlayerWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isFullScreen())
        exitFullscreen();
    else
        enterFullscreen();
    // The base class passes a double click on to mousePressEvent, so m_mousePressed is set and the
    // release that follows shows the bar and the cursor.
    QWidget::mouseDoubleClickEvent(event);
}

void MyVideoPlayerWidget::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape) {
        if (isFullScreen())
            exitFullscreen();
    } else if (enter && (event->modifiers() & Qt::AltModifier)) {
        // Alt+Return only enters: in full screen it changes nothing, and Escape or a double click
        // leads back.
        if (!isFullScreen())
            enterFullscreen();
    }
    QWidget::keyPressEvent(event);
}

void MyVideoPlayerWidget::closeEvent(QCloseEvent* event)
{
    // Closing hides the window but does not destroy the controller, so a running film would go on
    // sounding.
    if (m_controller.playerState() != QMediaPlayer::StoppedState)
        m_controller.stop();
    QWidget::closeEvent(event);
}

void MyVideoPlayerWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Without this acceptance the toolkit delivers no drop, so dropEvent relies on it.
    if (event->mimeData()->hasFormat(QLatin1String(MediaPlayer::kUriListFormat)))
        event->acceptProposedAction();
}

void MyVideoPlayerWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data->hasUrls())
        return;
    // Each fitting file goes to openMedia in turn, so after a drop of several the last one is
    // current.
    for (const QUrl& url : data->urls()) {
        const QString text = url.toString();
        QString path;
        // Two forms are taken: a file URL, and a bare absolute path without a scheme. Anything
        // else is passed over.
        if (text.startsWith(QLatin1String(MediaPlayer::kFileScheme)))
            path = url.toLocalFile();
        else if (text.startsWith(QLatin1Char('/')))
            path = QUrl::fromLocalFile(text).toLocalFile();
        else
            continue;
        // Judged by the name; whether the file exists is left to openMedia, which says so in the
        // window.
        const QString type = AppGlobal::mimeTypeFromFileName(path);
        if (!type.startsWith(QLatin1String("video")) && !type.startsWith(QLatin1String("audio")))
            continue;
        openMedia(path, true);
    }
}

void MyVideoPlayerWidget::showEvent(QShowEvent* event)
{
    const QFileInfo file(m_currentFilePath);
    // Worked out at each show, so a file opened beforehand gives the title. baseName stops at the
    // first dot: "lesson.1.mp4" gives "lesson".
    setWindowTitle(!m_currentFilePath.isEmpty() && file.exists()
                       ? file.baseName() + QLatin1String(MediaPlayer::kTitleSuffix)
                       : QLatin1String(MediaPlayer::kTitle));
    QWidget::showEvent(event);
}

void MyVideoPlayerWidget::enterFullscreen()
{
    // Outside the layout the bar is still a child of the window, but can be placed freely over the
    // video; the layout would otherwise move it back below.
    m_layout->removeWidget(m_toolbar);
    showFullScreen();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize screen = primary ? primary->size() : size();
    // Along the bottom edge: on a 1920 x 1080 screen a bar 60 high goes to y 1020, 1920 wide.
    m_toolbar->setGeometry(0, screen.height() - m_toolbar->height(), screen.width(), m_toolbar->height());
    m_toolbar->raise();
    m_toolbar->show();
    // Gives the first timeout a fresh position to compare with, not one from an earlier
    // full-screen stay.
    m_lastCursor = m_cursorSource();
    m_stationaryTimer.start();
    // After showFullScreen, so that the full-screen rule for the video widget applies.
    handleVideoAvailable(m_videoAvailable);
}

void MyVideoPlayerWidget::exitFullscreen()
{
    // Added at the end, which is its old place under the video.
    m_layout->addWidget(m_toolbar);
    showNormal();
    m_toolbar->show();
    // Both timers must stop, or the bar would go on hiding itself in the normal window.
    m_stationaryTimer.stop();
    m_movePollTimer.stop();
    handleVideoAvailable(m_videoAvailable);
    setBlankCursor(false);
}

void MyVideoPlayerWidget::onMouseStationaryTimeOut()
{
    const QPoint cursor = m_cursorSource();
    // Two equal readings one interval apart count as rest. This timer keeps running, so a bar
    // shown again by a click hides again if the mouse stays still.
    if (cursor == m_lastCursor) {
        m_toolbar->hide();
        setBlankCursor(true);
        m_movePollTimer.start();
    }
    m_lastCursor = cursor;
}

void MyVideoPlayerWidget::onMouseMoveTimeOut()
{
    const QPoint cursor = m_cursorSource();
    // Moves are found by comparing positions; a widget without mouse tracking gets move events
    // only while a button is down.
    if (cursor != m_lastCursor) {
        m_toolbar->show();
        setBlankCursor(false);
        // Starting a running timer begins its interval anew, so the rest is measured from the last
        // move seen.
        m_stationaryTimer.start();
    }
    m_lastCursor = cursor;
}

void MyVideoPlayerWidget::setBlankCursor(bool blank)
{
    // Override cursors form a stack in QApplication. This check keeps one push to one pop: two
    // pushes and a single restore would leave the pointer blank.
    if (blank == m_cursorBlank)
        return;
    if (blank)
        QApplication::setOverrideCursor(Qt::BlankCursor);
    else
        QApplication::restoreOverrideCursor();
    m_cursorBlank = blank;
}
