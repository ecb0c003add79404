/*
 * Runs a round timer window whose measures all follow from one radius. The dial, the start and
 * reset pictures and the mode icons are painted by the window and found again by rectangles in
 * mousePressEvent(), while the digits, arrows, bell, ring and close button are child widgets.
 * m_count holds the time: the one-second timer ticks it, the result goes to the display and the
 * ring, and when time is up the bell rings until the reset. resetGeometry() gives the starting
 * size and state; the constructor does not call it.
 */
#include "KtStopWatch.h"

#include "KtCirque.h"
#include "KtMessageBox.h"
#include "KtTcpSocket.h"
#include "PaintedMask.h"
#include "ToolDialFace.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"
#include "ToolStartup.h"
#include "platform/Folders.h"
#include "platform/SoundPlayer.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLCDNumber>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcStopwatch, "kt.tool.stopwatch", QtInfoMsg)

namespace {

const QColor kProgressColour(44, 118, 255);
const QColor kRingBackground(255, 170, 0);
// Plain declarations: a stray closing brace would make the whole sheet unreadable to Qt.
constexpr char kButtonStyle[] = "background-repeat: no-repeat;background-position:center;border:none;";
constexpr char kCloseStyle[] = "background-repeat: no-repeat;background-position:center;border:none;"
                               "background-color:rgb(255, 255, 255);border-radius:4px;border-style:solid;";
constexpr char kBellFile[] = "/Data/ToolsResource/bell.wav";
constexpr int kToolId = 8;
// The window keeps the face's centre on the desktop with this fixed margin above and below.
constexpr int kVerticalMargin = 52;

// Cuts the fraction off towards zero, so 144.5 becomes 144.
int whole(qreal value) { return int(value); }

// The target is in the painter's current coordinates, so a translation or rotation set by the
// caller applies. The resource is loaded anew at each call.
void renderSvg(QPainter& painter, const QString& resource, const QRectF& target)
{
    QSvgRenderer renderer(resource);
    renderer.render(&painter, target);
}

} // namespace

KtStopWatch::KtStopWatch(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    buildUi();
    // Needs buildUi() first, which creates the label; the filter is what paints the bell.
    m_bellLabel->installEventFilter(this);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    // The face reads the same in every language: its digits and arrows keep their places.
    if (qApp->property(ToolStartup::kDirectionProperty).toInt() == 1)
        setLayoutDirection(Qt::LeftToRight);
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    // Connected before the link's thread starts, so that no early packet is lost.
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtStopWatch::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtStopWatch::~KtStopWatch()
{
    // The handler was given the link, so it must go before the link is deleted. The link has no
    // parent and is deleted here by hand.
    m_packets.reset();
    delete m_link;
}

QString KtStopWatch::bellPath()
{
    return Platform::installedDataFolder() + QLatin1String(kBellFile);
}

void KtStopWatch::buildUi()
{
    m_ring = new KtCirque(int(m_ringWidth), int(m_radius), kProgressColour, kRingBackground, this);
    m_panel = new QWidget(this);
    m_display = new QLCDNumber(5, m_panel);
    m_display->display(QStringLiteral("00:00"));
    m_arrowGroup = new QButtonGroup(this);
    // Each digit owns two ids, 2 x digit for up and 2 x digit + 1 for down, with digit 0 the
    // rightmost. on_timeBtnGroup_slot() passes the id on as it is, so the numbering must stay in
    // step with changeDigit().
    for (int id = 0; id < 8; ++id) {
        const QString icon = id % 2 == 0 ? QStringLiteral(":/images/sedup.svg") : QStringLiteral(":/images/seddown.svg");
        m_arrowButtons[id] = createButton(QIcon(icon), QSize(25, 25));
        m_arrowButtons[id]->setParent(m_panel);
        m_arrowGroup->addButton(m_arrowButtons[id], id);
    }
    // firstId 0 gives the up arrows 6, 4, 2, 0 and firstId 1 the down arrows 7, 5, 3, 1.
    auto makeRow = [this](int firstId) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        // The negative gaps draw the two arrows of a pair together; the wider middle one leaves
        // room for the colon.
        const int spacings[] = {scaleByWidth(-5), scaleByWidth(8), scaleByWidth(-5)};
        // From the tens of minutes to the seconds, as the digits read.
        for (int digit = 3; digit >= 0; --digit) {
            row->addWidget(m_arrowButtons[digit * 2 + firstId]);
            if (digit > 0)
                row->addSpacing(spacings[3 - digit]);
        }
        return row;
    };
    m_bell = Platform::soundPlayers().create(this);
    // The bell loops until it is stopped.
    connect(m_bell, &Platform::ISoundPlayer::stateChanged, this, [this](QMediaPlayer::State state) {
        // The replay waits for the event loop, so the player is not started from inside its own
        // state signal. m_ringing is tested again then, because stopBell() may have run in
        // between.
        if (state == QMediaPlayer::StoppedState && m_ringing)
            QTimer::singleShot(0, this, [this] {
                if (m_ringing)
                    (void)m_bell->play(bellPath());
            });
    });
    m_shakeTimer = new QTimer(this);
    m_shakeTimer->setInterval(50);
    m_bellLabel = new QLabel(m_panel);
    m_bellLabel->setFixedSize(25, 25);
    auto* bellRow = new QHBoxLayout;
    bellRow->addStretch();
    bellRow->addWidget(m_bellLabel);
    bellRow->addStretch();
    auto* layout = new QVBoxLayout(m_panel);
    layout->setSpacing(scaleByHeight(25));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addLayout(makeRow(0));
    layout->addWidget(m_display);
    layout->addLayout(makeRow(1));
    layout->addStretch();
    layout->addLayout(bellRow);
    m_secondTimer = new QTimer(this);
    m_secondTimer->setInterval(1000);
    const int closeSide = int(scaleBySingle(qreal(24)));
    m_closeButton = createButton(QIcon(QStringLiteral(":/images/closeTool.svg")), QSize(closeSide, closeSide));
    m_closeButton->setStyleSheet(QLatin1String(kCloseStyle));
    // Sets how long a pressed start or reset picture stays sunk: 100 ms, after which
    // on_timerButton_slot() stops the timer and lifts the picture.
    m_pressTimer = new QTimer(this);
    m_pressTimer->setInterval(100);
    connect(m_closeButton, &QToolButton::clicked, this, &KtStopWatch::on_close_slot);
    connect(m_secondTimer, &QTimer::timeout, this, &KtStopWatch::on_timeout_slot);
    connect(m_shakeTimer, &QTimer::timeout, this, &KtStopWatch::on_belltimeout_slot);
    connect(m_arrowGroup, &QButtonGroup::idClicked, this, &KtStopWatch::on_timeBtnGroup_slot);
    connect(m_pressTimer, &QTimer::timeout, this, &KtStopWatch::on_timerButton_slot);
}

QToolButton* KtStopWatch::createButton(const QIcon& icon, QSize iconSize)
{
    auto* button = new QToolButton(this);
    button->setIcon(icon);
    button->setIconSize(iconSize);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(QLatin1String(kButtonStyle));
    return button;
}

void KtStopWatch::setTimeUpNotice(std::function<void(const QString&)> notice)
{
    m_timeUpNotice = std::move(notice);
}

// Sets the design's measures and a stopped countdown. At a scale of 1 the radius is 150, the
// centre (150, 202) and the window 300 x 352: the extra 52 on top hold the start picture and the
// close button. The measures are set before resize(), since the resize event refreshes the
// window's shape from them.
void KtStopWatch::resetGeometry()
{
    m_radius = scaleBySingle(qreal(150));
    m_rimWidth = scaleBySingle(qreal(15));
    m_panelInset = scaleBySingle(qreal(18));
    m_ringWidth = scaleBySingle(qreal(4));
    m_buttonSize = scaleBySingle(qreal(52));
    // Stays in design units, unlike its neighbours: updateChildSizes() multiplies it by radius /
    // 150, so scaling it here would count twice.
    m_displayHeight = 85;
    m_iconSize = scaleBySingle(qreal(24));
    // A teacher who opens the timer sets the minutes of a task: it starts counting down.
    m_count.setCountUp(false);
    m_ring->setProgressColor(kProgressColour, false);
    m_pressed = m_resizing = false;
    m_pressedButton = 0;
    m_shakeState = 0;
    m_centre = QPoint(whole(m_radius), whole(m_radius + m_buttonSize));
    placeRing();
    m_zoomRect = QRectF(0.3 * m_radius, 0.53 * m_radius, m_iconSize, m_iconSize);
    resize(whole(2 * m_radius), whole(2 * m_radius + m_buttonSize));
    updateChildSizes();
    on_reset_slot();
    update();
}

void KtStopWatch::placeRing()
{
    // q is the ring's outer radius, chosen so that the band's middle lies on the rim's middle: 150
    // - 7.5 + 2 = 144.5 gives a band from 140.5 to 144.5 around 142.5.
    const qreal q = m_radius - m_rimWidth / 2 + m_ringWidth / 2;
    m_ring->setRing(whole(m_ringWidth), whole(q));
    m_ring->move(whole(m_centre.x() - q), whole(m_centre.y() - q));
}

QRect KtStopWatch::panelGeometry() const
{
    const qreal R = m_radius;
    // The panel begins below the two mode icons: its top row of digit arrows would otherwise lie
    // under them and take the clicks meant for a mode.
    const qreal top = std::min(0.7 * R, 0.75 * R - m_iconSize - 2 * R / 150);
    return QRect(whole(m_centre.x() - R + m_rimWidth + m_panelInset), whole(m_centre.y() - top),
                 whole(2 * (R - m_rimWidth - m_panelInset)), whole(top + 0.7 * R));
}

void KtStopWatch::updateChildSizes()
{
    const qreal k = m_radius / 150;
    m_display->setFixedHeight(whole(k * m_displayHeight));
    const int side = whole(k * 25);
    for (QToolButton* button : m_arrowButtons)
        button->setIconSize(QSize(side, side));
    // The rows, the display and the bell keep apart within the panel: its five gaps share what
    // they leave, up to the design's spacing.
    const int rows = 2 * m_arrowButtons[0]->sizeHint().height() + m_display->height() + whole(k * 25);
    // Measured on panelGeometry() and not on the panel itself, which takes that geometry only when
    // the window is next painted. Too little room makes this negative, and the spacing then stops
    // at 0.
    const int free = panelGeometry().height() - rows;
    m_panel->layout()->setSpacing(std::max(0, std::min(scaleByHeight(25), free / 5)));
    m_bellLabel->update();
}

void KtStopWatch::setArrowButtonsVisible(bool visible)
{
    for (QToolButton* button : m_arrowButtons)
        button->setVisible(visible);
}

bool KtStopWatch::arrowButtonsVisible() const
{
    // isHidden() tells whether the arrows were hidden on purpose, so the answer also holds while
    // the whole window is off the screen.
    return !m_arrowButtons[0]->isHidden();
}

QString KtStopWatch::startPicture() const
{
    // The button shows what a press does.
    return m_count.running() ? QStringLiteral(":/images/pause.svg") : QStringLiteral(":/images/start2.svg");
}

QString KtStopWatch::displayedText() const
{
    return m_count.text();
}

void KtStopWatch::showTime()
{
    m_display->display(m_count.text());
}

void KtStopWatch::startBell()
{
    // Must be set before playing: the state handler replays the sound only while this is true.
    m_ringing = true;
    m_shakeTimer->start();
    const Status played = m_bell->play(bellPath());
    // A missing bell is silence, nothing more.
    if (!played)
        qCDebug(lcStopwatch) << "bell not played:" << played.error();
}

void KtStopWatch::stopBell()
{
    // Must be cleared before the player stops, or the stopped state would start the bell again.
    m_ringing = false;
    m_shakeTimer->stop();
    m_bell->stop();
}

void KtStopWatch::on_startstop_slot()
{
    if (m_count.running()) {
        // Pausing keeps the count but drops the part of a second already run, as the timer starts
        // a full interval next time.
        m_count.toggleRunning();
        m_secondTimer->stop();
        stopBell();
        setArrowButtonsVisible(true);
        update();
        return;
    }
    // When the count refuses to start, nothing changes here: the arrows stay and no timer runs.
    if (m_count.toggleRunning()) {
        m_secondTimer->start();
        setArrowButtonsVisible(false);
        update();
    }
}

// The common way back to rest, used by the reset picture, both mode icons, resetGeometry() and the
// end of a count. It also silences the bell, so a caller that wants it heard must finish its
// notice first.
void KtStopWatch::on_reset_slot()
{
    m_count.reset();
    showTime();
    m_ring->setProgress(0);
    m_shakeState = 0;
    m_secondTimer->stop();
    stopBell();
    setArrowButtonsVisible(true);
    update();
}

void KtStopWatch::on_rightRadio_slot(bool)
{
    // The mode is set before the reset, so that the time and ring shown are those of the new mode.
    // Counting up fills the ring clockwise, counting down anticlockwise. A running count is
    // stopped by the switch.
    m_count.setCountUp(true);
    m_ring->setProgressColor(kProgressColour, true);
    on_reset_slot();
    update();
}

void KtStopWatch::on_leftRadio_slot(bool)
{
    m_count.setCountUp(false);
    m_ring->setProgressColor(kProgressColour, false);
    on_reset_slot();
    update();
}

void KtStopWatch::on_timeBtnGroup_slot(int id)
{
    // The arrows are hidden during a count; this also covers a call that does not come from a
    // click.
    if (m_count.running())
        return;
    m_count.changeDigit(id);
    showTime();
}

void KtStopWatch::on_timeout_slot()
{
    const StopwatchCount::Tick tick = m_count.tick();
    showTime();
    m_ring->setProgress(tick.ringPercent);
    if (!tick.timeUp)
        return;
    // Stopped before the notice, because a modal box that runs its own event loop would let
    // further ticks in.
    m_secondTimer->stop();
    startBell();
    const QString text = tr("%1 seconds is up.").arg(m_count.total());
    if (m_timeUpNotice)
        m_timeUpNotice(text);
    else
        KtMessageBox::showModal(text, 4, tr("Tip"), this);
    // Comes last: it stops the bell, which has been ringing for as long as the notice or box call
    // lasted, and resets the count whose total the text needed.
    on_reset_slot();
}

void KtStopWatch::on_belltimeout_slot()
{
    // 0 is rest, 1 and 2 are the two tilts. From rest it goes to 1 and then alternates every 50
    // ms.
    m_shakeState = m_shakeState == 1 ? 2 : 1;
    m_bellLabel->update();
}

void KtStopWatch::on_timerButton_slot()
{
    m_pressTimer->stop();
    m_pressedButton = 0;
    // The pressed picture sank by a quarter of its size; the shape follows it back.
    PaintedMask::follow(*this);
    update();
}

void KtStopWatch::on_close_slot()
{
    ToolProcess::quit();
}

void KtStopWatch::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

// Draws the bell from the label's own paint event and sizes the label to the current radius, 25 at
// a radius of 150. The tilt of 5 degrees turns about the label's top-left corner. Returning false
// lets the label's normal handling go on.
bool KtStopWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bellLabel && event->type() == QEvent::Paint) {
        const qreal side = m_radius / 150 * 25;
        m_bellLabel->setFixedSize(whole(side), whole(side));
        QPainter painter(m_bellLabel);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.rotate(m_shakeState == 1 ? 5 : m_shakeState == 2 ? -5 : 0);
        renderSvg(painter, QStringLiteral(":/images/bell.svg"), QRectF(0, 0, side, side));
    }
    return false;
}

void KtStopWatch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressPoint = event->localPos().toPoint();
    const qreal R = m_radius;
    const qreal d = m_buttonSize;
    const qreal s = m_iconSize;
    // The picture is d high, but its lowest quarter lies behind the disc, so only the upper 0.75 d
    // takes clicks. With the starting measures that is 52 x 39 at (124, 13). These rectangles
    // repeat the places used in paintEvent() and must change with them.
    const QRect start(whole(m_centre.x() - 0.5 * d), whole(m_centre.y() - R - 0.75 * d), whole(d), whole(0.75 * d));
    if (start.contains(m_pressPoint)) {
        m_pressTimer->start();
        m_pressedButton = 1;
        // The pressed picture is chosen first, so that the shape follows its sunk place.
        PaintedMask::follow(*this);
        update();
        on_startstop_slot();
    }
    const QRect reset(whole(m_centre.x() + 0.6 * R), whole(m_centre.y() - 0.95 * R), whole(d), whole(0.75 * d));
    if (reset.contains(m_pressPoint)) {
        m_pressTimer->start();
        m_pressedButton = 2;
        PaintedMask::follow(*this);
        update();
        on_reset_slot();
    }
    if (QRectF(m_centre.x() + s, m_centre.y() - 0.75 * R, s, s).contains(m_pressPoint))
        on_rightRadio_slot(true);
    if (QRectF(m_centre.x() - 2 * s, m_centre.y() - 0.75 * R, s, s).contains(m_pressPoint))
        on_leftRadio_slot(true);
}

void KtStopWatch::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
    m_resizing = false;
}

void KtStopWatch::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    // The zoom icon's rectangle is relative to the centre, hence the subtraction. Once set,
    // m_resizing lasts until the release, because the press point moves on with each zoom step and
    // may leave the icon.
    if (m_zoomRect.contains(m_pressPoint - m_centre))
        m_resizing = true;
    const QPoint pointer = event->localPos().toPoint();
    const QRect desktop = ToolScreen::desktopGeometry();
    const qreal R = m_radius;
    if (!m_resizing) {
        // Positions are local to the window, which moves along with the pointer, so the press
        // point stays fixed during a drag.
        const QPoint wanted = pos() + (pointer - m_pressPoint);
        QPoint next = pos();
        // Each axis is tested alone, so the window can slide along an edge. A step past a limit is
        // dropped, not shortened. With a radius of 150 on a desktop 1920 wide, x stays between
        // -149 and 1769, which keeps the centre on the desktop.
        if (-R < wanted.x() && wanted.x() + R < desktop.width())
            next.setX(wanted.x());
        if (-(R + kVerticalMargin) < wanted.y() && R + wanted.y() + kVerticalMargin < desktop.height())
            next.setY(wanted.y());
        move(next);
        return;
    }
    const QPoint delta = pointer - m_pressPoint;
    const qreal distance = std::sqrt(qreal(delta.x()) * delta.x() + qreal(delta.y()) * delta.y());
    // Any move right or down grows the radius by half the distance, other moves shrink it: (30,
    // 40) is 50 long and adds 25.
    const qreal grown = delta.x() > 0 || delta.y() > 0 ? R + distance / 2 : R - distance / 2;
    // The radius stays between its starting value and half the desktop's shorter side, 540 for a
    // height of 1080. A refused step leaves the press point, so the next move is measured from the
    // last accepted one.
    if (grown > desktop.width() / 2 || grown > desktop.height() / 2 || grown < scaleBySingle(qreal(150)))
        return;
    m_radius = grown;
    m_pressPoint = pointer;
    // The design's proportions to a radius of 150: at 300 the inset is 36, the rim 30, the ring 8,
    // the buttons 104 and the icons 48.
    m_panelInset = 18 * grown / 150;
    m_rimWidth = 15 * grown / 150;
    m_ringWidth = 4 * grown / 150;
    m_buttonSize = 52 * grown / 150;
    m_iconSize = 24 * grown / 150;
    m_centre = QPoint(whole(grown), whole(grown + 52 * grown / 150));
    placeRing();
    m_zoomRect = QRectF(0.3 * grown, 0.53 * grown, m_iconSize, m_iconSize);
    const qreal margin = scaleBySingle(qreal(40));
    // The centre stays one radius from the left edge, so the margin adds room on the right and
    // below. At a scale of 1 a radius of 300 gives 640 x 744.
    resize(whole(2 * grown + margin), whole(2 * grown + m_buttonSize + margin));
    updateChildSizes();
    update();
}

void KtStopWatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here the painter's origin is the dial's centre, while child widgets are still placed in
    // window coordinates.
    painter.translate(m_centre);
    const qreal R = m_radius;
    const qreal d = m_buttonSize;
    const qreal s = m_iconSize;
    const qreal startTop = m_pressedButton == 1 ? -R - 0.5 * d : -R - 0.75 * d;
    renderSvg(painter, startPicture(), QRectF(-d / 2, startTop, d, d));
    const QRectF reset = m_pressedButton == 2 ? QRectF(0.6 * R - d / 5, d / 5 - 0.95 * R, d, d)
                                              : QRectF(0.6 * R, -0.95 * R, d, d);
    renderSvg(painter, QStringLiteral(":/images/reset.svg"), reset);
    // Painted after the start and reset pictures, so that the disc covers the parts reaching into
    // it.
    ToolDialFace::paintDisc(painter, m_rimWidth, whole(R));
    ToolDialFace::paintBezel(painter, whole(R), 0, 360, whole(m_rimWidth), QColor(43, 43, 43));
    // The panel and the close button are placed during painting, so they follow the radius after a
    // zoom without a call of their own.
    m_panel->setGeometry(panelGeometry());
    m_closeButton->move(whole(m_centre.x() + R / 2), whole(m_centre.y() - R - d / 2));
    const bool up = m_count.countUp();
    renderSvg(painter, up ? QStringLiteral(":/images/up2.svg") : QStringLiteral(":/images/up1.svg"),
              QRectF(s, -0.75 * R, s, s));
    renderSvg(painter, up ? QStringLiteral(":/images/down1.svg") : QStringLiteral(":/images/down2.svg"),
              QRectF(-2 * s, -0.75 * R, s, s));
    // Kept relative to the centre, as mouseMoveEvent() compares it with the press point less the
    // centre.
    m_zoomRect = QRectF(0.3 * R, 0.53 * R, s, s);
    renderSvg(painter, QStringLiteral(":/images/zoom.svg"), m_zoomRect);
}

// The window's shape has to follow each new size, or the grown dial would be cut off at the old
// outline.
void KtStopWatch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PaintedMask::follow(*this);
}

void KtStopWatch::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PaintedMask::follow(*this);
}
