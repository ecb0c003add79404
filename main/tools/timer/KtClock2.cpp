/*
 * Shows an analogue or digital clock on a transparent, frameless window as large as the desktop,
 * where the user can move and resize it. A timer asks for a repaint each second, and paintEvent
 * reads the time, draws the face and places the number display and the close button around the
 * current centre. Mouse moves and pinches therefore only change centre and radius, with the
 * arithmetic left to FaceOverlay, and call update().
 */
#include "KtClock2.h"

#include "FaceOverlay.h"
#include "KtGuiWidget/KtToolButton.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "canvas/Board.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QLCDNumber>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>

#include <algorithm>

namespace {

// Plain declarations: a stray closing brace would make the whole sheet unreadable to Qt.
constexpr char kClockCloseStyle[] = "background-repeat: no-repeat;background-position:center;border:none;"
                                    "background-color:rgb(224,224,209);border-radius:4px;border-style:solid;";

int clockPixels(qreal value) { return int(value); }

qreal singleScale()
{
    // Factors below 1 count as 1, as in FaceOverlay::minimumRadius(), so the starting radius is
    // never below the smallest one allowed.
    return std::max(1.0f, getScreenScaleFactor());
}

} // namespace

KtClock2::KtClock2(Board* board, QWidget* parent)
    : QWidget(parent)
    , m_board(board)
    , m_now([] { return QTime::currentTime(); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(QApplication::desktop()->geometry().size());
    // Has to come before initSizes(), which hides the number display and starts the timer made
    // here.
    initUi();
    initSizes();
    // Without these grabs Qt delivers no gesture events to event().
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
}

void KtClock2::initUi()
{
    // Eight places hold "hh:mm:ss", the two colons included.
    m_lcd = new QLCDNumber(8, this);
    m_closeButton = new KtToolButton(this);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/svg/images/svg/toolpalette/image/closeTool.svg")));
    const int side = clockPixels(24 * singleScale());
    m_closeButton->setIconSize(QSize(side, side));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_closeButton->setStyleSheet(QLatin1String(kClockCloseStyle));
    m_repaintTimer = new QTimer(this);
    m_repaintTimer->setInterval(1000);
    connect(m_repaintTimer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);
}

void KtClock2::initSizes()
{
    setRadius(150 * singleScale());
    m_digital = false;
    m_pinching = false;
    const QRect desktop = QApplication::desktop()->geometry();
    m_centreX = desktop.width() / 2;
    m_centreY = desktop.height() / 2;
    m_lcd->hide();
    m_repaintTimer->start();
}

void KtClock2::setRadius(qreal radius)
{
    // The radius is changed only through here, because dragTo tests the pointer against the ring
    // path, which must match the face.
    m_face = ClockFaceGeometry::forRadius(radius);
    m_ringPath = m_face.ringPath();
}

void KtClock2::setTimeSource(std::function<QTime()> now)
{
    m_now = std::move(now);
    update();
}

QFont KtClock2::numeralFont() const
{
    return ClockFace::numeralFont(KtFont(ClockFace::numeralFamily(), clockPixels(m_face.fontSize), 75, true));
}

void KtClock2::on_simulateClock_slot()
{
    m_digital = false;
    m_lcd->hide();
    update();
}

void KtClock2::on_numberClock_slot()
{
    m_digital = true;
    m_lcd->show();
    update();
}

void KtClock2::paintEvent(QPaintEvent*)
{
    static const ClockFaceIcons icons{QStringLiteral(":/svg/images/svg/toolpalette/timer/Digital.svg"),
                                      QStringLiteral(":/svg/images/svg/toolpalette/timer/Digital2.svg"),
                                      QStringLiteral(":/svg/images/svg/toolpalette/timer/Analog.svg"),
                                      QStringLiteral(":/svg/images/svg/toolpalette/timer/Analog2.svg")};
    // Read once, so that the face and the number display show the same moment.
    const QTime time = m_now();
    QPainter painter(this);
    // The face is described around the origin; mousePressEvent subtracts the same centre before it
    // tests the icons.
    painter.translate(m_centreX, m_centreY);
    ClockFace::paint(painter, m_face, m_digital, time, icons, numeralFont());
    m_ringPath = m_face.ringPath();
    if (m_digital)
        m_lcd->display(time.toString(QStringLiteral("hh:mm:ss")));
    const qreal r = m_face.radius;
    const qreal b = m_face.ringWidth;
    const qreal g = m_face.margin;
    // Width and left edge use the same inset, which keeps the display centred. With radius 150,
    // ring 20 and margin 5 it is 220 x 100, starting 110 left of the centre and 50 above it.
    m_lcd->setFixedSize(clockPixels((r - b - 2 * g - 10) * 2), clockPixels(r / 3 * 2));
    m_lcd->move(clockPixels(m_centreX - r + b + 2 * g + 10), clockPixels(m_centreY - r / 3));
    m_closeButton->move(clockPixels(m_centreX + r), clockPixels(m_centreY - r + 20));
}

void KtClock2::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Set before the icons are tested, so a press on an icon switches the face and can also begin
    // a drag.
    m_pressed = true;
    m_lastPoint = event->pos();
    const QPointF relative = event->localPos() - QPointF(m_centreX, m_centreY);
    if (m_face.digitalIcon().contains(relative))
        on_numberClock_slot();
    else if (m_face.analogIcon().contains(relative))
        on_simulateClock_slot();
}

void KtClock2::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
}

void KtClock2::mouseMoveEvent(QMouseEvent* event)
{
    // While a pinch is under way, mouse moves are kept from moving or resizing the face as well.
    if (!m_pinching && m_pressed) {
        QPoint centre(m_centreX, m_centreY);
        qreal radius = m_face.radius;
        // The result tells only of a changed radius, so the centre is copied back in either case.
        // The new radius goes through setRadius to renew the ring path.
        if (FaceOverlay::dragTo(event->pos(), &m_lastPoint, &centre, &radius, m_face.ringWidth, m_ringPath))
            setRadius(radius);
        m_centreX = centre.x();
        m_centreY = centre.y();
        update();
    }
    QWidget::mouseMoveEvent(event);
}

bool KtClock2::handlePinch(Qt::GestureState state, qreal scaleFactor, const QPoint& cursor)
{
    qreal radius = m_face.radius;
    bool resized = false;
    // The pinching flag is handed over directly and the radius as a copy, so a start or end over
    // the face takes effect without a resize.
    if (!FaceOverlay::pinchFace(state, scaleFactor, cursor, centre(), &radius, &m_pinching, &resized))
        return false;
    if (resized)
        setRadius(radius);
    update();
    return true;
}

bool KtClock2::event(QEvent* event)
{
    // A gesture the face does not take goes on to QWidget::event, even when the board has been
    // given it.
    if (FaceOverlay::gestureEvent(this, event, m_board, [this](Qt::GestureState state, qreal scale, const QPoint& at) {
            return handlePinch(state, scale, at);
        }))
        return true;
    return QWidget::event(event);
}
