/*
 * Runs the clock window: a one-second timer asks for a repaint, and the repaint reads the time,
 * paints the face and puts the digital display and the close button in place. setSizes keeps the
 * face's measures, its centre and the zoom button together, and painting and mouse handling both
 * work from them, so a measure changed in one must change in the other. A press picks the mode and
 * leaves a press point, from which later moves either zoom the face or carry the window until the
 * release. Packets from the link go to a handler built on this window.
 */
#include "KtClock.h"

#include "ClockHands.h"
#include "KtTcpSocket.h"
#include "PaintedMask.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"
#include "scaledFont.h"

#include <QCoreApplication>
#include <QLCDNumber>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// Plain declarations: a stray closing brace would make the whole sheet unreadable to Qt.
constexpr char kCloseStyle[] = "background-repeat: no-repeat;background-position:center;border:none;"
                               "background-color:rgb(224,224,209);border-radius:4px;border-style:solid;";

// Cuts towards zero, so a size of 481.42 becomes 481 pixels.
int whole(qreal value) { return int(value); }

// The single factor when it enlarges, else 1; kept as a real.
qreal designScale()
{
    // Screens with a factor below 1 keep the design size: the face never starts smaller than
    // radius 150.
    const qreal s = singleFactor();
    return s > 1 ? s : 1;
}

void renderSvg(QPainter& painter, const QString& resource, const QRectF& target)
{
    QSvgRenderer renderer(resource);
    renderer.render(&painter, target);
}

} // namespace

KtClock::KtClock(QWidget* parent)
    : QWidget(parent)
    , m_now([] { return QTime::currentTime(); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The controls come first because resetClock hides the display and starts the timer.
    createControls();
    resetClock();
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    // The handler exists before the signal is connected, as the slot uses it unchecked, and the
    // link starts last, so that its first packet finds the slot.
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtClock::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtClock::~KtClock()
{
    // The handler was built on the link, so it goes before the link. The link has no parent and
    // needs its own delete.
    m_packets.reset();
    delete m_link;
}

void KtClock::createControls()
{
    // Eight digits hold "hh:mm:ss". Size and place are left to paintEvent.
    m_lcd = new QLCDNumber(8, this);
    m_closeButton = new QToolButton(this);
    const int side = whole(24 * singleFactor());
    m_closeButton->setIconSize(QSize(side, side));
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/closeTool.svg")));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_closeButton->setStyleSheet(QLatin1String(kCloseStyle));
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    // QWidget::update is overloaded; QOverload<> picks the one without arguments.
    connect(m_timer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
    connect(m_closeButton, &QToolButton::clicked, this, [] { ToolProcess::quit(); });
}

void KtClock::setTimeSource(std::function<QTime()> now)
{
    m_now = std::move(now);
    update();
}

void KtClock::setSizes(qreal radius)
{
    m_face = ClockFaceGeometry::forRadius(radius);
    // The centre is in whole window pixels, while the zoom button is kept relative to that centre:
    // at radius 150 it starts at 52.5, which is 202.5 in the window.
    m_centre = QPoint(whole(radius), whole(radius));
    m_zoomRect = QRectF(0.35 * radius, 0.35 * radius, m_face.iconSize, m_face.iconSize);
}

void KtClock::resetClock()
{
    // The sizes are set before the resize, so that resizeEvent already finds the new face.
    setSizes(150 * designScale());
    m_pressed = m_zooming = m_digital = false;
    resize(whole(2 * m_face.radius), whole(2 * m_face.radius));
    m_lcd->hide();
    m_timer->start();
}

void KtClock::on_simulateClock_slot()
{
    m_digital = false;
    m_lcd->hide();
    update();
}

void KtClock::on_numberClock_slot()
{
    m_digital = true;
    m_lcd->show();
    update();
}

void KtClock::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

void KtClock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QTime time = m_now();
    const qreal r = m_face.radius;
    const qreal d = m_face.iconSize;
    painter.translate(m_centre);
    static const ClockFaceIcons icons{QStringLiteral(":/images/Digital.svg"), QStringLiteral(":/images/Digital2.svg"),
                                      QStringLiteral(":/images/Analog.svg"), QStringLiteral(":/images/Analog2.svg")};
    ClockFace::paint(painter, m_face, m_digital, time, icons,
                     scaledFont(ClockFace::numeralFamily(), whole(m_face.fontSize), 75, true));
    if (m_digital)
        m_lcd->display(time.toString(QStringLiteral("hh:mm:ss")));
    // In the centre's coordinates, as the painter has been moved there; the child widgets below
    // are placed in window coordinates instead.
    m_zoomRect = QRectF(0.35 * r, 0.35 * r, d, d);
    painter.setRenderHint(QPainter::Antialiasing);
    renderSvg(painter, QStringLiteral(":/images/zoom.svg"), m_zoomRect);
    const qreal outline = m_face.margin;
    // At radius 150, with ring 15 and margin 5, the display is 2 * (150 - 15 - 10 - 10) = 230 wide
    // and 100 high, and stands at (35, 100).
    m_lcd->setFixedSize(whole(2 * (r - m_face.ringWidth - 2 * outline - 10)), whole(2 * r / 3));
    m_lcd->move(whole(2 * outline + (m_centre.x() - r) + m_face.ringWidth + 10), whole(m_centre.y() - r / 3));
    m_closeButton->move(whole(m_centre.x() + r - d), whole(d / 2 + m_centre.y() - r));
}

void KtClock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressPoint = event->localPos().toPoint();
    const qreal d = m_face.iconSize;
    // The same squares as the face's mode icons, moved from the centre into window coordinates: at
    // radius 150 the digital one starts at (174, 60) and the analog one at (102, 60).
    if (QRectF(m_centre.x() + d, m_centre.y() - 0.6 * m_face.radius, d, d).contains(m_pressPoint))
        on_numberClock_slot();
    if (QRect(whole(m_centre.x() - 2 * d), whole(m_centre.y() - 0.6 * m_face.radius), whole(d), whole(d))
            .contains(m_pressPoint))
        on_simulateClock_slot();
}

void KtClock::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
    m_zooming = false;
}

void KtClock::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    // Once set, zooming lasts until the release: the press point and the button both shift as the
    // face grows, so a later test could miss.
    if (m_zoomRect.contains(m_pressPoint - m_centre))
        m_zooming = true;
    const QPoint pointer = event->localPos().toPoint();
    const QRect desktop = ToolScreen::desktopGeometry();
    if (!m_zooming) {
        // The press point stays as it was: the window follows the pointer, so the same spot of the
        // face remains under it.
        const QPoint wanted = pos() + (pointer - m_pressPoint);
        QPoint next = pos();
        const qreal r = m_face.radius;
        // Position plus radius is the centre, which must stay between 0 and the desktop's edge.
        // Each axis is judged alone, so a drag blocked sideways still moves up and down.
        if (-r < wanted.x() && wanted.x() + r < desktop.width())
            next.setX(wanted.x());
        if (-r < wanted.y() && wanted.y() + r < desktop.height())
            next.setY(wanted.y());
        move(next);
        return;
    }
    const QPoint delta = pointer - m_pressPoint;
    const qreal distance = std::sqrt(qreal(delta.x()) * delta.x() + qreal(delta.y()) * delta.y());
    const qreal r = m_face.radius;
    // A drag that goes neither right nor down shrinks the face, any other enlarges it, by half the
    // distance: (100, 100) is 141.42 long and adds 70.71.
    const qreal grown = delta.x() < 1 && delta.y() < 1 ? r - distance / 2 : r + distance / 2;
    if (grown > desktop.width() / 2 || grown > desktop.height() / 2 || grown < 150 * designScale())
        return;
    // Moved for accepted steps only; after a refused one the next step is still measured from the
    // last accepted point.
    m_pressPoint = pointer;
    setSizes(grown);
    resize(whole(2 * grown + 40 * designScale()), whole(2 * grown + 40 * designScale()));
    update();
}

void KtClock::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PaintedMask::follow(*this);
}

void KtClock::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PaintedMask::follow(*this);
}
