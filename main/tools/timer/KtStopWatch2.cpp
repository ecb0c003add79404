/*
 * Paints a round face inside a desktop-sized window and drives a StopwatchCount from mouse presses
 * and a one-second timer. Every measure of the face follows from the radius through setRadius(),
 * and paintEvent() and mousePressEvent() work out the same places from these measures, so pictures
 * and their press areas must be changed together. paintEvent() also places and scales the child
 * widgets, which is why a new centre or radius takes effect only after update(). The slots change
 * the count first and then copy it to the reading and the ring. Drags and pinches are worked out
 * by FaceOverlay.
 */
#include "KtStopWatch2.h"

#include "FaceOverlay.h"
#include "KtCirque.h"
#include "KtGuiWidget/KtToolButton.h"
#include "ToolDialFace.h"
#include "utils/ScreenScale.h"

#include "canvas/Board.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLCDNumber>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kStopwatchArc(44, 118, 255);
const QColor kStopwatchBase(255, 170, 0);
// Plain declarations: a stray closing brace would make the whole sheet unreadable to Qt.
constexpr char kStopwatchButtonStyle[] = "background-repeat: no-repeat;background-position:center;border:none;";
constexpr char kStopwatchCloseStyle[] = "background-repeat: no-repeat;background-position:center;border:none;"
                                        "background-color:rgb(255, 255, 255);border-radius:4px;border-style:solid;";
constexpr char kSecondUp[] = ":/svg/images/svg/toolpalette/timer/sedup.png";
constexpr char kSecondDown[] = ":/svg/images/svg/toolpalette/timer/seddown.png";
constexpr char kTimerPictures[] = ":/svg/images/svg/toolpalette/timer/";

int facePixels(qreal value) { return int(value); }

// A screen scale below 1 counts as 1, so the face never starts with a radius under 150.
qreal faceScale()
{
    return std::max(1.0f, getScreenScaleFactor());
}

QString timerPicture(const char* name)
{
    return QLatin1String(kTimerPictures) + QLatin1String(name);
}

void renderFacePicture(QPainter& painter, const QString& resource, const QRectF& target)
{
    QSvgRenderer renderer(resource);
    renderer.render(&painter, target);
}

KtToolButton* faceButton(QWidget* parent, const QIcon& icon, const QSize& iconSize)
{
    auto* button = new KtToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(iconSize);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(QLatin1String(kStopwatchButtonStyle));
    return button;
}

} // namespace

KtStopWatch2::KtStopWatch2(Board* board, QWidget* parent)
    : QWidget(parent)
    , m_board(board)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(QApplication::desktop()->geometry().size());
    // The widgets and timers must exist before initSizes(), whose reset writes to the reading, the
    // ring, the arrows and both timers.
    initUi();
    m_bellLabel->installEventFilter(this);
    initSizes();
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
}

void KtStopWatch2::initUi()
{
    m_cirque = new KtCirque(4, 150, kStopwatchArc, kStopwatchBase, this);
    m_container = new QWidget(this);
    m_lcd = new QLCDNumber(5, m_container);
    m_lcd->display(QStringLiteral("00:00"));
    m_arrowGroup = new QButtonGroup(this);
    // Even ids carry the up picture and odd ids the down picture. Each pair belongs to one digit,
    // and the id is passed unchanged to StopwatchCount::changeDigit(), so the numbering must match
    // what that expects.
    for (int id = 0; id < 8; ++id) {
        m_arrowButtons[id] = faceButton(m_container, QIcon(QLatin1String(id % 2 == 0 ? kSecondUp : kSecondDown)),
                                        QSize(25, 25));
        m_arrowGroup->addButton(m_arrowButtons[id], id);
    }
    // From the tens of minutes to the seconds, as the digits read.
    auto row = [this](int first) {
        // With first = 0 the row holds the up arrows 6, 4, 2, 0, and with 1 the down arrows 7, 5,
        // 3, 1. The wider gap in the middle leaves room for the reading's colon.
        auto* box = new QHBoxLayout;
        box->addWidget(m_arrowButtons[6 + first]);
        box->addSpacing(-5);
        box->addWidget(m_arrowButtons[4 + first]);
        box->addSpacing(8);
        box->addWidget(m_arrowButtons[2 + first]);
        box->addSpacing(-5);
        box->addWidget(m_arrowButtons[first]);
        return box;
    };
    // The bell of the stopwatch program; nothing here rings it.
    m_bellTimer = new QTimer(this);
    m_bellTimer->setInterval(50);
    m_bellLabel = new QLabel(m_container);
    m_bellLabel->setFixedSize(25, 25);
    auto* bellRow = new QHBoxLayout;
    bellRow->addStretch();
    bellRow->addWidget(m_bellLabel);
    bellRow->addStretch();
    auto* column = new QVBoxLayout(m_container);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addLayout(row(0));
    column->addSpacing(-8);
    column->addWidget(m_lcd);
    column->addSpacing(-5);
    column->addLayout(row(1));
    column->addStretch();
    column->addLayout(bellRow);

    m_tickTimer = new QTimer(this);
    m_tickTimer->setInterval(1000);
    // Taken from the screen scale once: paintEvent() moves the close button with the face but does
    // not resize it.
    const int closeSide = facePixels(24 * faceScale());
    m_closeButton = faceButton(this, QIcon(QStringLiteral(":/svg/images/svg/toolpalette/image/closeTool.svg")),
                               QSize(closeSide, closeSide));
    m_closeButton->setStyleSheet(QLatin1String(kStopwatchCloseStyle));
    // Sets how long a pressed picture stays shifted: on_timerButton_slot() stops the timer at its
    // first timeout.
    m_buttonTimer = new QTimer(this);
    m_buttonTimer->setInterval(100);
    connect(m_closeButton, &QToolButton::clicked, this, &KtStopWatch2::on_close_slot);
    connect(m_tickTimer, &QTimer::timeout, this, &KtStopWatch2::on_timeout_slot);
    connect(m_bellTimer, &QTimer::timeout, this, &KtStopWatch2::on_belltimeout_slot);
    connect(m_arrowGroup, &QButtonGroup::idClicked, this, &KtStopWatch2::on_timeBtnGroup_slot);
    connect(m_buttonTimer, &QTimer::timeout, this, &KtStopWatch2::on_timerButton_slot);
}

// Scales all measures from a face of radius 150, so a radius of 300 gives a ring of 30, buttons of
// 104 and icons of 48. Setting m_radius alone would leave the ring path and the press areas at the
// old size.
void KtStopWatch2::setRadius(qreal radius)
{
    const qreal k = radius / 150;
    m_radius = radius;
    m_ringWidth = 15 * k;
    m_inset = 18 * k;
    m_cirqueThickness = 4 * k;
    m_buttonSize = 52 * k;
    m_iconSize = 24 * k;
    QPainterPath outer;
    outer.addEllipse(QPointF(0, 0), m_radius, m_radius);
    QPainterPath inner;
    inner.addEllipse(QPointF(0, 0), m_radius - m_ringWidth, m_radius - m_ringWidth);
    // The ring is built around (0, 0), not the face's centre, so moving the face does not call for
    // a new path.
    m_ringPath = outer.subtracted(inner);
}

void KtStopWatch2::initSizes()
{
    setRadius(150 * faceScale());
    m_pinching = false;
    m_count.setCountUp(true);
    m_cirque->setProgressColor(kStopwatchArc, true);
    m_pressedButton = 0;
    m_bellState = 0;
    const QRect desktop = QApplication::desktop()->geometry();
    // The window has the desktop's size, so this is its own middle in window coordinates.
    m_centreX = desktop.width() / 2;
    m_centreY = desktop.height() / 2;
    on_reset_slot();
    update();
}

bool KtStopWatch2::arrowsVisible() const
{
    // The arrows are shown and hidden together, so the first stands for all. isHidden() tells
    // whether it was hidden itself, and so answers correctly even while the window is not on
    // screen.
    return !m_arrowButtons[0]->isHidden();
}

void KtStopWatch2::setArrowsVisible(bool visible)
{
    for (KtToolButton* button : m_arrowButtons)
        button->setVisible(visible);
}

void KtStopWatch2::showTime()
{
    m_lcd->display(m_count.text());
}

void KtStopWatch2::on_startstop_slot()
{
    // Stopping halts the timers and brings the arrows back, but leaves the reading and the ring as
    // they stand.
    if (m_count.running()) {
        m_count.toggleRunning();
        m_tickTimer->stop();
        m_bellTimer->stop();
        setArrowsVisible(true);
        return;
    }
    // A count-down of 00:00 does not start.
    if (m_count.toggleRunning()) {
        m_tickTimer->start();
        setArrowsVisible(false);
    }
}

// Brings count, reading, ring, timers and arrows back to the stopped state together. Start-up,
// both mode changes, closing and the end of a count-down all rely on it. The count is reset first
// because showTime() reads its text.
void KtStopWatch2::on_reset_slot()
{
    m_count.reset();
    m_bellState = 0;
    showTime();
    m_cirque->setProgress(0);
    m_tickTimer->stop();
    m_bellTimer->stop();
    setArrowsVisible(true);
}

void KtStopWatch2::on_rightRadio_slot(bool)
{
    // The mode is set before the reset, so that the reset already works on the new mode. The flag
    // given to the ring with its colour follows the counting direction, true for up and false for
    // down.
    m_count.setCountUp(true);
    m_cirque->setProgressColor(kStopwatchArc, true);
    on_reset_slot();
    update();
}

void KtStopWatch2::on_leftRadio_slot(bool)
{
    m_count.setCountUp(false);
    m_cirque->setProgressColor(kStopwatchArc, false);
    on_reset_slot();
    update();
}

void KtStopWatch2::on_timeBtnGroup_slot(int id)
{
    // The arrows are hidden during a run, but the slot is public and can be called without them.
    if (m_count.running())
        return;
    m_count.changeDigit(id);
    showTime();
}

void KtStopWatch2::on_belltimeout_slot()
{
    // From rest (0) the bell goes to 1 and then swaps between 1 and 2, which the event filter
    // paints as tilts of 5 and -5 degrees.
    m_bellState = m_bellState == 1 ? 2 : 1;
    m_bellLabel->update();
}

void KtStopWatch2::on_timerButton_slot()
{
    // Ends the pressed look. Until then mouseMoveEvent() ignores moves, so a press on start or
    // reset does not at once drag the face.
    m_buttonTimer->stop();
    m_pressedButton = 0;
    update();
}

void KtStopWatch2::on_timeout_slot()
{
    // The count moves on before showTime(), which would otherwise show the previous second.
    const StopwatchCount::Tick tick = m_count.tick();
    showTime();
    m_cirque->setProgress(tick.ringPercent);
    // The end of a count-down only resets; the bell stays silent.
    if (tick.timeUp)
        on_reset_slot();
}

void KtStopWatch2::on_close_slot()
{
    // close() by default only hides the window, so without the reset the tick timer would go on
    // counting unseen.
    on_reset_slot();
    close();
}

// Called at each paint to fit the reading, arrows and bell to the radius: at 300 the reading is
// 170 high and the arrows 50 wide. The arrows are scaled from the resource pictures each time, not
// from the last result, so repeated resizing does not blur them.
void KtStopWatch2::applyRadiusToControls()
{
    const qreal k = m_radius / 150;
    m_lcd->setFixedHeight(facePixels(k * m_lcdHeightBase));
    const int side = facePixels(k * 25);
    const QPixmap up = QPixmap(QLatin1String(kSecondUp)).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPixmap down =
        QPixmap(QLatin1String(kSecondDown)).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (int id = 0; id < 8; ++id) {
        m_arrowButtons[id]->setIcon(QIcon(id % 2 == 0 ? up : down));
        m_arrowButtons[id]->setIconSize(QSize(side, side));
    }
    m_bellLabel->update();
}

// Draws the bell on a label that has no content of its own. Returning false lets the label's own
// painting and all its other events go on as usual.
bool KtStopWatch2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bellLabel && event->type() == QEvent::Paint) {
        const qreal side = m_radius / 150 * 25;
        m_bellLabel->setFixedSize(facePixels(side), facePixels(side));
        QPainter painter(m_bellLabel);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.rotate(m_bellState == 1 ? 5 : m_bellState == 2 ? -5 : 0);
        renderFacePicture(painter, timerPicture("bell.svg"), QRectF(0, 0, side, side));
    }
    return false;
}

void KtStopWatch2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(m_centreX, m_centreY);
    const qreal r = m_radius;
    const qreal d = m_buttonSize;
    const qreal s = m_iconSize;
    // A pressed start picture sits a quarter of its size lower: at radius 150 its top moves from
    // 189 to 176 above the centre. A pressed reset picture shifts left and down by a fifth.
    const qreal startTop = m_pressedButton == 1 ? -r - 0.5 * d : -r - 0.75 * d;
    renderFacePicture(painter, timerPicture("start2.svg"), QRectF(-d / 2, startTop, d, d));
    const QRectF reset = m_pressedButton == 2 ? QRectF(0.6 * r - d / 5, -0.95 * r + d / 5, d, d)
                                              : QRectF(0.6 * r, -0.95 * r, d, d);
    renderFacePicture(painter, timerPicture("reset.svg"), reset);
    // The face is painted after the start and reset pictures, so it lies over the parts that reach
    // into it. At rest, the start picture's lower quarter is inside the rim.
    ToolDialFace::paintDisc(painter, m_ringWidth, facePixels(r));
    ToolDialFace::paintBezel(painter, facePixels(r), 0, 360, facePixels(m_ringWidth), QColor(43, 43, 43));
    // Centres the progress ring in the bezel's width. At radius 150 the bezel spans 135 to 150,
    // and q = 150 - 7.5 + 2 = 144.5 puts a ring 4 thick between 140.5 and 144.5.
    const qreal q = r - m_ringWidth / 2 + m_cirqueThickness / 2;
    m_cirque->setRing(facePixels(m_cirqueThickness), facePixels(q));
    m_cirque->move(facePixels(m_centreX - q), facePixels(m_centreY - q));
    applyRadiusToControls();
    // At radius 150 the container is 234 by 210, placed 117 left of and 105 above the centre, so
    // it stays centred on the face.
    m_container->resize(facePixels((r - m_ringWidth - m_inset) * 2), facePixels(r * 1.4));
    m_container->move(facePixels(m_centreX - r + m_ringWidth + m_inset), facePixels(m_centreY - 0.7 * r));
    m_closeButton->move(facePixels(m_centreX + r / 2), facePixels(m_centreY - r - d / 2));
    const bool up = m_count.countUp();
    renderFacePicture(painter, timerPicture(up ? "up2.svg" : "up1.svg"), QRectF(s, -0.75 * r, s, s));
    renderFacePicture(painter, timerPicture(up ? "down1.svg" : "down2.svg"), QRectF(-2 * s, -0.75 * r, s, s));
}

void KtStopWatch2::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_lastPoint = event->pos();
    const qreal r = m_radius;
    const qreal d = m_buttonSize;
    const qreal s = m_iconSize;
    const QPoint at = event->pos();
    // The area is only three quarters of the picture's height and ends at the face's rim, so a
    // press on the ring below it is left for dragging.
    if (QRect(facePixels(m_centreX - d / 2), facePixels(m_centreY - r - 0.75 * d), facePixels(d),
              facePixels(0.75 * d))
            .contains(at)) {
        m_buttonTimer->start();
        m_pressedButton = 1;
        update();
        on_startstop_slot();
    } else if (QRect(facePixels(m_centreX + 0.6 * r), facePixels(m_centreY - 0.95 * r), facePixels(d),
                     facePixels(0.75 * d))
                   .contains(at)) {
        m_buttonTimer->start();
        m_pressedButton = 2;
        update();
        on_reset_slot();
    } else if (QRectF(m_centreX + s, m_centreY - 0.75 * r, s, s).contains(at)) {
        // Mode icons react on the press as well, with the rectangles paintEvent() draws them in;
        // choosing a mode also resets the count, even when that mode is already on.
        on_rightRadio_slot(true);
    } else if (QRectF(m_centreX - 2 * s, m_centreY - 0.75 * r, s, s).contains(at)) {
        on_leftRadio_slot(true);
    }
}

void KtStopWatch2::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
}

void KtStopWatch2::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pinching || m_pressedButton != 0 || !m_pressed)
        return;
    QPoint centre(m_centreX, m_centreY);
    qreal radius = m_radius;
    // dragTo() works on copies of centre and radius. Its result tells whether the radius changed,
    // and only then are the measures and the ring path rebuilt.
    if (FaceOverlay::dragTo(event->pos(), &m_lastPoint, &centre, &radius, m_ringWidth, m_ringPath))
        setRadius(radius);
    m_centreX = centre.x();
    m_centreY = centre.y();
    update();
}

bool KtStopWatch2::handlePinch(Qt::GestureState state, qreal scaleFactor, const QPoint& cursor)
{
    qreal radius = m_radius;
    bool resized = false;
    // A pinch that is not the face's returns before anything is resized or repainted. m_pinching
    // is kept by pinchFace() and holds off mouse drags while it is set.
    if (!FaceOverlay::pinchFace(state, scaleFactor, cursor, centre(), &radius, &m_pinching, &resized))
        return false;
    if (resized)
        setRadius(radius);
    update();
    return true;
}

bool KtStopWatch2::event(QEvent* event)
{
    if (FaceOverlay::gestureEvent(this, event, m_board, [this](Qt::GestureState state, qreal scale, const QPoint& at) {
            return handlePinch(state, scale, at);
        }))
        return true;
    // Everything the gesture helper does not take must reach QWidget, which calls the mouse and
    // paint handlers.
    return QWidget::event(event);
}
