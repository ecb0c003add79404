/*
 * Connects a row of buttons and a slider to the player of one video element, and hides itself when
 * left unused. Clicks and drags go to the player, and the player's signals come back to set the
 * slider and the play picture, so the bar shows what the player reports and not what was clicked.
 * The links last from one setVideoElement call to the next and are kept in a list for that
 * purpose. A single-shot timer, restarted by each use and halted during a drag, does the hiding.
 */
#include "frames/KtVideoToolbar.h"

#include "frames/VideoBarPlayer.h"

#include "canvas/VideoElement.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>

namespace {

const QString kPlay = QStringLiteral(":/svg/images/svg/videobar/v_play.png");
const QString kPause = QStringLiteral(":/svg/images/svg/videobar/v_pause.png");
const QString kStop = QStringLiteral(":/svg/images/svg/videobar/v_stop.png");
const QString kCapture = QStringLiteral(":/svg/images/svg/videobar/v_capture.png");
const QString kSliderSheet = QStringLiteral(":/qss/images/qss/video_qslider.css");
const QString kButtonSheet = QStringLiteral(":/qss/images/qss/video_pushbutton.css");
constexpr int kHideAfterMs = 3000;

// Reads a style sheet as Latin-1 up to its first NUL; a sheet that cannot be opened leaves text
// as it was.
void readSheet(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    text = QString::fromLatin1(bytes);
}

} // namespace

KtVideoToolbar::KtVideoToolbar(QWidget* parent)
    : QWidget(parent)
    , m_playPicture(kPlay)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMaximumHeight(38);
    resize(480, 38);
    // Set explicitly so that a right-to-left application does not mirror the buttons and the
    // slider.
    setLayoutDirection(Qt::LeftToRight);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    m_pPlayButton = makeButton(kPlay);
    m_pStopButton = makeButton(kStop);
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setFixedHeight(22);
    m_pCaptureButton = makeButton(kCapture);
    layout->addWidget(m_pPlayButton, 0);
    layout->addWidget(m_pStopButton, 0);
    layout->addWidget(m_pSlider, 0);
    layout->addWidget(m_pCaptureButton, 0);

    QString sheet;
    readSheet(kSliderSheet, sheet);
    m_pSlider->setStyleSheet(sheet);
    readSheet(kButtonSheet, sheet);
    for (QPushButton* button : {m_pPlayButton, m_pStopButton, m_pCaptureButton})
        button->setStyleSheet(sheet);

    m_pHideTimer = std::make_unique<QTimer>();
    m_pHideTimer->setInterval(kHideAfterMs);
    m_pHideTimer->setSingleShot(true);
    // Not part of m_connections, so the bar still hides itself while it has no element.
    connect(m_pHideTimer.get(), &QTimer::timeout, this, &KtVideoToolbar::on_TimerComplete_Slot);
}

// The links go first: the player is destroyed after this body and the child widgets later still,
// and neither may call a slot of a bar that is already partly gone.
KtVideoToolbar::~KtVideoToolbar()
{
    disconnectAll();
    m_pVideoElement = nullptr;
}

QPushButton* KtVideoToolbar::makeButton(const QString& picture)
{
    auto* button = new QPushButton(this);
    button->setFlat(true);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(32, 32));
    return button;
}

// The old links are undone before the old player is destroyed. Without an element the buttons stay
// unconnected, so clicks on them do nothing.
void KtVideoToolbar::setVideoElement(VideoElement* element, std::unique_ptr<VideoBarPlayer> player)
{
    disconnectAll();
    m_pVideoElement = element;
    m_pPlayer.reset();
    if (!element)
        return;
    // The bar drives the element's own player, so the picture on the page is the one it plays.
    if (player)
        m_pPlayer = std::move(player);
    else
        m_pPlayer = std::make_unique<MediaVideoBarPlayer>(element->mediaPlayer(), nullptr);
    VideoBarPlayer* p = m_pPlayer.get();
    // The handles are kept so that exactly these links can be undone. Were they left in place on a
    // second call, one click on play would run its slot twice, starting the video and pausing it
    // again.
    m_connections = {
        connect(p, &VideoBarPlayer::durationChanged, this, &KtVideoToolbar::on_DurationChanged_Slot),
        connect(p, &VideoBarPlayer::positionChanged, this, &KtVideoToolbar::on_PositionChanged_Slot),
        connect(p, &VideoBarPlayer::stateChanged, this, &KtVideoToolbar::on_StateChanged_Slot),
        connect(p, &VideoBarPlayer::mediaStatusChanged, this, &KtVideoToolbar::on_MediaStatusChanged_Slot),
        connect(m_pPlayButton, &QPushButton::clicked, this, &KtVideoToolbar::on_PlayOrPause_Slot),
        connect(m_pStopButton, &QPushButton::clicked, this, &KtVideoToolbar::on_Stop_Slot),
        connect(m_pCaptureButton, &QPushButton::clicked, this, &KtVideoToolbar::on_CaptureImage_Slot),
        connect(m_pSlider, &QSlider::sliderPressed, this, &KtVideoToolbar::on_SliderDown_Slot),
        connect(m_pSlider, &QSlider::sliderMoved, this, &KtVideoToolbar::on_SliderMove_Slot),
        connect(m_pSlider, &QSlider::sliderReleased, this, &KtVideoToolbar::on_SliderUp_Slot),
    };
}

void KtVideoToolbar::disconnectAll()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

// Starting a running timer begins its interval anew: a use 2000 ms after the bar appeared puts the
// hiding off to 5000 ms. A hidden bar needs no countdown.
void KtVideoToolbar::touch()
{
    if (isVisible())
        m_pHideTimer->start();
}

void KtVideoToolbar::setPlayPicture(const QString& picture)
{
    m_playPicture = picture;
    m_pPlayButton->setIcon(QIcon(picture));
}

// Callers must have checked both the player and the element. Only loaded, buffered or finished
// media is started; in another status, such as still loading, the call does nothing.
void KtVideoToolbar::startPlayback()
{
    switch (m_pPlayer->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        if (m_pPlayer->state() != QMediaPlayer::PlayingState)
            m_pPlayer->play();
        break;
    case QMediaPlayer::EndOfMedia:
        // Finished media is set again from the element's file before it plays.
        m_pPlayer->setMedia(QUrl::fromLocalFile(m_pVideoElement->mediaDetail().strFilePath));
        m_pPlayer->play();
        break;
    default:
        break;
    }
}

void KtVideoToolbar::on_PlayOrPause_Slot()
{
    if (!m_pPlayer || !m_pVideoElement)
        return;
    touch();
    m_pVideoElement->hideThumbnail();
    if (m_pPlayer->state() == QMediaPlayer::PlayingState)
        m_pPlayer->pause();
    else
        startPlayback();
}

void KtVideoToolbar::on_Mutex_Slot()
{
    if (!m_pPlayer)
        return;
    touch();
    m_pPlayer->setMuted(!m_pPlayer->isMuted());
}

void KtVideoToolbar::on_Stop_Slot()
{
    if (!m_pPlayer || !m_pVideoElement)
        return;
    touch();
    // Paused at the start, the player shows the first frame.
    m_pPlayer->stop();
    // Stopping has rewound the player, so this starts from the beginning; the pause follows only
    // if playback really began.
    startPlayback();
    if (m_pPlayer->state() == QMediaPlayer::PlayingState)
        m_pPlayer->pause();
}

void KtVideoToolbar::on_MediaStatusChanged_Slot(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::EndOfMedia)
        m_pSlider->setValue(0);
}

// Follows the player's state, so the picture is also right when playback ends by itself.
void KtVideoToolbar::on_StateChanged_Slot(QMediaPlayer::State state)
{
    setPlayPicture(state == QMediaPlayer::PlayingState ? kPause : kPlay);
}

void KtVideoToolbar::on_PositionChanged_Slot(qint64 position)
{
    if (!m_pPlayer)
        return;
    // The range comes first because a slider clamps its value: with Qt's default range of 0 to 99,
    // a position of 5000 would end up as 99. The cast to int holds for media up to about 24 days
    // long.
    m_pSlider->setRange(0, int(m_pPlayer->duration()));
    m_pSlider->setValue(int(position));
}

void KtVideoToolbar::on_DurationChanged_Slot(qint64)
{
    if (m_pPlayer)
        m_pSlider->setRange(0, int(m_pPlayer->duration()));
}

void KtVideoToolbar::on_CaptureImage_Slot()
{
    if (!m_pVideoElement)
        return;
    touch();
    m_pVideoElement->captureAndInsertScene();
}

void KtVideoToolbar::on_SliderDown_Slot()
{
    if (!m_pPlayer || !m_pVideoElement)
        return;
    // Held, the bar stays up however long the drag takes.
    m_pHideTimer->stop();
    m_pVideoElement->hideThumbnail();
    m_bSliderHeld = true;
    // While paused, the player does not advance, so its position reports do not pull the handle
    // away from the pointer.
    m_pPlayer->pause();
    // A press without a move thus releases at the place where the video already was.
    m_nHeldPosition = int(m_pPlayer->position());
}

// Only remembers the target; the player seeks once, on release.
void KtVideoToolbar::on_SliderMove_Slot(int value)
{
    if (m_bSliderHeld)
        m_nHeldPosition = value;
}

// With a duration of 60000, a release at 45000 seeks there and plays, even if the video was paused
// before the drag, while a release at 60000 takes the other branch.
void KtVideoToolbar::on_SliderUp_Slot()
{
    if (!m_bSliderHeld || !m_pPlayer || !m_pVideoElement)
        return;
    touch();
    if (qint64(m_nHeldPosition) != m_pPlayer->duration()) {
        m_pPlayer->setPosition(m_nHeldPosition);
        m_pPlayer->play();
    } else {
        // Released at the very end: the video rests on its thumbnail.
        m_pPlayer->stop();
        m_pVideoElement->showThumbnail();
    }
    m_bSliderHeld = false;
}

void KtVideoToolbar::on_TimerComplete_Slot()
{
    hide();
}

void KtVideoToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 16, 16);
    painter.fillPath(path, QColor(0, 0, 0, 128));
}

// Both pointer events are swallowed on purpose of the timer: merely crossing the bar does not
// prolong its stay, only using it does.
void KtVideoToolbar::enterEvent(QEvent*) {}

void KtVideoToolbar::leaveEvent(QEvent*) {}

// The countdown starts with every showing, so a bar that is never used disappears too.
void KtVideoToolbar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_pHideTimer->start();
}

// Also covers a hide from outside, which would otherwise leave the countdown running.
void KtVideoToolbar::hideEvent(QHideEvent* event)
{
    m_pHideTimer->stop();
    QWidget::hideEvent(event);
}
