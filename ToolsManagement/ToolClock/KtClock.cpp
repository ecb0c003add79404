#include "KtClock.h"

#include "ClockHands.h"
#include "KtTcpSocket.h"
#include "ToolDialFace.h"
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

int whole(qreal value) { return int(value); }

// The single factor when it enlarges, else 1; kept as a real.
qreal designScale()
{
    const qreal s = singleFactor();
    return s > 1 ? s : 1;
}

void renderSvg(QPainter& painter, const QString& resource, const QRectF& target)
{
    QSvgRenderer renderer(resource);
    renderer.render(&painter, target);
}

// A bar with round ends, turned clockwise by `angle` about the centre: it reaches `length` from
// the centre and its tail a quarter of it behind.
void paintHand(QPainter& painter, qreal angle, qreal length, int halfWidth, const QBrush& brush)
{
    painter.save();
    painter.rotate(angle);
    painter.setBrush(brush);
    const int a = halfWidth;
    painter.drawEllipse(QRect(-a, whole(-length), 2 * a, 2 * a));
    painter.drawRect(QRect(-a, whole(-(length - a)), 2 * a, whole(1.25 * length)));
    painter.drawEllipse(QRect(-a, whole(0.25 * length), 2 * a, 2 * a));
    painter.restore();
}

} // namespace

KtClock::KtClock(QWidget* parent)
    : QWidget(parent)
    , m_now([] { return QTime::currentTime(); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    createControls();
    resetClock();
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtClock::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtClock::~KtClock()
{
    m_packets.reset();
    delete m_link;
}

void KtClock::createControls()
{
    m_lcd = new QLCDNumber(8, this);
    m_closeButton = new QToolButton(this);
    const int side = whole(24 * singleFactor());
    m_closeButton->setIconSize(QSize(side, side));
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/closeTool.svg")));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_closeButton->setStyleSheet(QLatin1String(kCloseStyle));
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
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
    m_radius = radius;
    const qreal k = radius / 150;
    m_fontPointSize = 12 * k;
    m_minuteTickPen = k;
    m_minuteTickLength = 8 * k;
    m_hourTickLength = 15 * k;
    m_handUnit = 2 * k;
    m_outlinePen = 5 * k;
    m_ringWidth = 15 * k;
    m_buttonSize = 24 * k;
    m_centre = QPoint(whole(radius), whole(radius));
    m_zoomRect = QRectF(0.35 * radius, 0.35 * radius, m_buttonSize, m_buttonSize);
}

void KtClock::resetClock()
{
    setSizes(150 * designScale());
    m_pressed = m_zooming = m_digital = false;
    resize(whole(2 * m_radius), whole(2 * m_radius));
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

void KtClock::paintFace(QPainter* painter, int radius, int startAngle, int spanAngle, int ringWidth,
                        const QColor& centreColour)
{
    ToolDialFace::paintDisc(*painter, m_ringWidth, radius);
    // The light beige circle inside the bezel, still filled white.
    painter->setPen(QPen(QColor(233, 233, 216), m_outlinePen));
    const qreal inner = radius - m_ringWidth;
    painter->drawEllipse(QPointF(0, 0), inner, inner);
    ToolDialFace::paintBezel(*painter, radius, startAngle, spanAngle, ringWidth, centreColour);
}

void KtClock::paintDial(QPainter& painter, const QTime& time)
{
    const qreal b = m_ringWidth;
    const qreal m = m_hourTickLength;
    const qreal g = m_outlinePen;
    const QFontMetrics metrics(painter.font());
    const int h = metrics.height();
    painter.setPen(Qt::black);
    auto number = [&](const char* text, auto place) {
        const QString label = tr(text);
        const int wd = metrics.horizontalAdvance(label);
        painter.drawText(place(wd), label);
    };
    number("3", [&](int wd) { return QRect(whole(m_radius - b - m - wd - g - 5), -(h / 2), wd, h); });
    number("6", [&](int wd) { return QRect(-(wd / 2), whole(m_radius - b - m - h - g), wd, h); });
    number("9", [&](int wd) { return QRect(whole(-(m_radius - b - m - g - 5)), -(h / 2), wd, h); });
    number("12", [&](int wd) { return QRect(-(wd / 2), whole(-(m_radius - b - m - g)), wd + 2, h); });

    const int outer = whole(-(m_radius - b - g));
    painter.setPen(QPen(QBrush(Qt::black), m_minuteTickPen));
    for (int i = 1; i <= 60; ++i) {
        painter.rotate(6);
        if (i % 5 != 0)
            painter.drawLine(0, outer, 0, whole(-(m_radius - b - m_minuteTickLength - g)));
    }
    painter.setPen(QPen(QBrush(Qt::black), 3 * m_minuteTickPen));
    for (int i = 0; i < 12; ++i) {
        painter.rotate(30);
        painter.drawLine(0, outer, 0, whole(-(m_radius - b - m - g)));
    }

    const int M = qMax(h, metrics.horizontalAdvance(tr("12")));
    const qreal reach = (m_radius - b - m) - M;
    const ClockHands hands = ClockHands::at(time);
    painter.setPen(Qt::NoPen);
    paintHand(painter, hands.hour, reach * 0.5, whole(3 * m_handUnit), Qt::black);
    paintHand(painter, hands.minute, reach * 0.75, whole(2 * m_handUnit), Qt::blue);
    paintHand(painter, hands.second, reach, whole(m_handUnit), Qt::red);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QRect(whole(-4 * m_handUnit), whole(-4 * m_handUnit), whole(8 * m_handUnit),
                              whole(8 * m_handUnit)));
}

void KtClock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // "Arail" as the clock has always asked for it: the font falls back to the default family.
    painter.setFont(scaledFont(QStringLiteral("Arail"), whole(m_fontPointSize), 75, true));
    const QTime time = m_now();
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(m_centre);
    paintFace(&painter, whole(m_radius), 0, 360, whole(m_ringWidth), QColor(43, 43, 43));
    if (m_digital)
        m_lcd->display(time.toString(QStringLiteral("hh:mm:ss")));
    else
        paintDial(painter, time);
    const qreal d = m_buttonSize;
    renderSvg(painter, m_digital ? QStringLiteral(":/images/Digital2.svg") : QStringLiteral(":/images/Digital.svg"),
              QRectF(d, -0.6 * m_radius, d, d));
    renderSvg(painter, m_digital ? QStringLiteral(":/images/Analog.svg") : QStringLiteral(":/images/Analog2.svg"),
              QRectF(-2 * d, -0.6 * m_radius, d, d));
    m_zoomRect = QRectF(0.35 * m_radius, 0.35 * m_radius, d, d);
    renderSvg(painter, QStringLiteral(":/images/zoom.svg"), m_zoomRect);
    m_lcd->setFixedSize(whole(2 * (m_radius - m_ringWidth - 2 * m_outlinePen - 10)), whole(2 * m_radius / 3));
    m_lcd->move(whole(2 * m_outlinePen + (m_centre.x() - m_radius) + m_ringWidth + 10),
                whole(m_centre.y() - m_radius / 3));
    m_closeButton->move(whole(m_centre.x() + m_radius - d), whole(d / 2 + m_centre.y() - m_radius));
}

void KtClock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressPoint = event->localPos().toPoint();
    const qreal d = m_buttonSize;
    if (QRectF(m_centre.x() + d, m_centre.y() - 0.6 * m_radius, d, d).contains(m_pressPoint))
        on_numberClock_slot();
    if (QRect(whole(m_centre.x() - 2 * d), whole(m_centre.y() - 0.6 * m_radius), whole(d), whole(d))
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
    if (m_zoomRect.contains(m_pressPoint - m_centre))
        m_zooming = true;
    const QPoint pointer = event->localPos().toPoint();
    const QRect desktop = ToolScreen::desktopGeometry();
    if (!m_zooming) {
        const QPoint wanted = pos() + (pointer - m_pressPoint);
        QPoint next = pos();
        if (-m_radius < wanted.x() && wanted.x() + m_radius < desktop.width())
            next.setX(wanted.x());
        if (-m_radius < wanted.y() && wanted.y() + m_radius < desktop.height())
            next.setY(wanted.y());
        move(next);
        return;
    }
    const QPoint delta = pointer - m_pressPoint;
    const qreal distance = std::sqrt(qreal(delta.x()) * delta.x() + qreal(delta.y()) * delta.y());
    const qreal grown = delta.x() < 1 && delta.y() < 1 ? m_radius - distance / 2 : m_radius + distance / 2;
    if (grown > desktop.width() / 2 || grown > desktop.height() / 2 || grown < 150 * designScale())
        return;
    m_pressPoint = pointer;
    setSizes(grown);
    resize(whole(2 * grown + 40 * designScale()), whole(2 * grown + 40 * designScale()));
    update();
}
