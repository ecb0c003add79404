/*
 * Shows a small draggable dial that counts up, or down from a limit when setSeconds gets a
 * non-zero value. The tick timer sets the pace of updates, while the time itself comes from now(),
 * so late ticks lose nothing. timerTick adds the current spell, measured from m_dtStart, to the
 * spells ended by a pause in m_nRunMilliseconds; dial() turns the result into the values that
 * paintEvent draws. The limit is set before start(), and stop() returns the dial to it.
 */
#include "voting/KtTimer.h"

#include "utils/KtFont.h"
#include "voting/VotingConstants.h"
#include "voting/VotingUi.h"

#include "KtGuiWidget/KtPushButton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

// One tick per hundredth of a second, the smallest step the ring of dots shows.
constexpr int kTickMs = 10;
// A full circle in the painter's 1/16 degree, and 12 o'clock.
constexpr double kFullCircle = 5760.0;
constexpr int kTwelveOClock = 1440;

} // namespace

KtTimer::KtTimer(QWidget* parent) : QWidget(parent)
{
    m_pBtnPause = new KtPushButton;
    m_pBtnPause->setEnabled(false);
    m_pBtnPause->setIconSize(QSize(16, 16));
    m_pBtnPause->setIcon(QIcon(QLatin1String(kVotingPausePicture)));
    m_pBtnPause->setStyleSheet(QStringLiteral(
        "QPushButton{border:gone;} QPushButton:pressed{background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
        "stop: 0 #dadbde, stop: 1 #f6f7fa);}"));
    // The button gets this window as its parent when the row joins the window's layout, so Qt
    // deletes it with the window.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_pBtnPause);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(row);
    layout->addSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("background-color: rgb(152, 204, 255);"));
    setFixedSize(120, 140);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_pBtnPause->setFlat(true);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kTickMs);
    connect(m_pTimer, &QTimer::timeout, this, &KtTimer::timerTick);
    connect(m_pBtnPause, &QPushButton::clicked, this, &KtTimer::on_btnPause_clicked);

    m_pDesktop = QApplication::desktop();
    const QRect desktop = m_pDesktop->geometry();
    move(desktop.width() - width(), desktop.y() + 25);
    setSeconds(0);
}

// All time readings go through now(), so a clock set here drives the whole timer; an empty
// function brings back the system clock.
void KtTimer::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

QDateTime KtTimer::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool KtTimer::isRunning() const
{
    return m_pTimer->isActive();
}

void KtTimer::setSeconds(int seconds)
{
    m_bCountDown = seconds != 0;
    m_nSeconds = m_nInitialSeconds = seconds;
    m_nMilliseconds = seconds * 1000;
    update();
}

// Leaves m_nRunMilliseconds as it is; stop() is what clears the time of earlier spells.
void KtTimer::start()
{
    m_nMilliseconds = m_nSeconds * 1000;
    m_dtStart = now();
    m_pTimer->start();
    m_pBtnPause->setEnabled(true);
}

void KtTimer::stop()
{
    m_pTimer->stop();
    m_bPaused = false;
    m_pBtnPause->setEnabled(false);
    m_pBtnPause->setIcon(QIcon(QLatin1String(kVotingPausePicture)));
    m_nRunMilliseconds = 0;
    m_nSeconds = m_nInitialSeconds;
    m_nMilliseconds = m_nInitialSeconds * 1000;
    m_colorDone = Qt::red;
    m_colorRest = Qt::white;
    update();
}

// Whole seconds as of the last tick, since the division is between integers: with 12340 ms left of
// 30 s, 17660 / 1000 gives 17.
double KtTimer::elapsedSeconds() const
{
    if (m_bCountDown)
        return (m_nSeconds * 1000 - m_nMilliseconds) / 1000;
    return m_nMilliseconds / 1000;
}

// The colours swap every second, so a ring that has filled with red in one second is overwritten
// with white in the next, without a jump between them.
void KtTimer::setTickColors(double seconds)
{
    const bool even = static_cast<int>(seconds) % 2 == 0;
    m_colorDone = even ? QColor(Qt::red) : QColor(Qt::white);
    m_colorRest = even ? QColor(Qt::white) : QColor(Qt::red);
}

void KtTimer::timerTick()
{
    const qint64 spell = m_dtStart.msecsTo(now());
    if (m_bCountDown) {
        m_nMilliseconds = static_cast<int>(m_nSeconds * 1000 - m_nRunMilliseconds - spell);
        // True once the dial shows 0 whole seconds, so 29001 ms into a 30 s limit. The timer keeps
        // running here, so the signal repeats on each tick until the timer is stopped.
        if (m_nMilliseconds <= 999)
            emit stopQuestion();
    } else {
        m_nMilliseconds = static_cast<int>(spell + m_nRunMilliseconds);
    }
    setTickColors(m_nMilliseconds / 1000);
    update();
}

void KtTimer::on_btnPause_clicked()
{
    if (!m_pTimer->isActive()) {
        m_pTimer->start();
        m_bPaused = false;
        m_pBtnPause->setIcon(QIcon(QLatin1String(kVotingPausePicture)));
        // A new spell begins now, which leaves the pause out: 4 s run, 10 s paused and 3 s run
        // count as 7 s.
        m_dtStart = now();
    } else {
        m_pTimer->stop();
        m_bPaused = true;
        m_pBtnPause->setIcon(QIcon(QLatin1String(kVotingStartPicture)));
        m_nRunMilliseconds += static_cast<int>(m_dtStart.msecsTo(now()));
    }
    update();
}

// With 12340 ms left of 30 s: 12 seconds, 34 hundredths and a span of 12 * 5760 / 30 = 2304, or
// 144 degrees. In the last five seconds the dial goes dark for the first half of each second, but
// not while paused.
KtTimer::Dial KtTimer::dial() const
{
    Dial dial;
    dial.seconds = m_nMilliseconds / 1000;
    dial.hundredths = (m_nMilliseconds / 10) % 100;
    dial.pie = m_bCountDown;
    if (m_bCountDown && m_nSeconds != 0)
        dial.pieSpan = static_cast<int>(dial.seconds * kFullCircle / m_nSeconds);
    dial.blinkDark = m_bCountDown && !m_bPaused && dial.seconds < 5 && dial.hundredths > 49;
    if (dial.seconds / 1000.0 >= 1)
        dial.digitPoints = 23;
    else if (dial.seconds / 100.0 >= 1)
        dial.digitPoints = 30;
    return dial;
}

void KtTimer::paintEvent(QPaintEvent*)
{
    const Dial shown = dial();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    QPainterPath background;
    const int w = width();
    const int h = height();
    if (w <= h)
        background.addRoundedRect(rect(), 10, w * 10 / h, Qt::RelativeSize);
    else
        background.addRoundedRect(rect(), h * 10 / w, 10, Qt::RelativeSize);
    const QBrush window = palette().brush(QPalette::Window);
    painter.fillPath(background, window);

    const QPen outline(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(5, 5, 110, 110));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(10, 10, 100, 100));
    if (shown.pie) {
        painter.setPen(Qt::transparent);
        painter.setBrush(shown.blinkDark ? QBrush(Qt::black) : window);
        // Positive spans run anticlockwise, so as the span shrinks the gap opens clockwise from 12
        // o'clock.
        painter.drawPie(QRectF(20.0, 20.0, 80.0, 80.0), kTwelveOClock, shown.pieSpan);
    }
    painter.restore();

    // The origin moves to the dial's centre so that the dots turn around it. They start at the
    // bottom, and 100 turns of 3.6 degrees make a full circle, which leaves the digits upright.
    painter.translate(60, 60);
    for (int i = 0; i < 100; ++i) {
        painter.setPen(i < shown.hundredths ? m_colorDone : m_colorRest);
        painter.drawEllipse(QRect(-1, 43, 1, 5));
        painter.rotate(3.6);
    }
    painter.setFont(KtFont(QStringLiteral("Arial"), shown.digitPoints));
    painter.setPen(QPen(shown.blinkDark ? Qt::black : Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawText(QRectF(-50.0, -23.0, 100.0, 57.0), Qt::AlignCenter, QString::number(double(shown.seconds), 'f', 0));
}

void KtTimer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_ptDragOffset = event->globalPos() - pos();
}

// The window is clamped at every step of the drag, not just on release.
void KtTimer::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    move(clampToDesktop(event->globalPos() - m_ptDragOffset, size(), m_pDesktop->geometry()));
}
