/*
 * Turns a press and release on the watched window into a slide. The event filter notes where and
 * when the button went down, and the release works out the average speed in pixels per second.
 * startInertia() refuses slow drags or starts the 5 ms timer, whose ticks move the window, turn it
 * at the desktop's edges and slow it until the speed is used up. The timer's active state is the
 * only record that a slide is under way.
 */
#include "KtFormMove.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QLineF>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFlickPi = 3.14159;

// Cosine and sine of an angle in degrees, taken on the angle reduced to its quadrant.
void quadrantCosSin(double degrees, double* cosine, double* sine)
{
    // For 120 degrees the angle becomes 60 and the cosine's sign -1, giving about -0.5 and 0.87.
    double reduced = degrees;
    double cx = 1.0;
    double sy = 1.0;
    if (degrees < 90.0) {
        reduced = degrees;
    } else if (degrees < 180.0) {
        reduced = 180.0 - degrees;
        cx = -1.0;
    } else if (degrees < 270.0) {
        reduced = degrees - 180.0;
        cx = -1.0;
        sy = -1.0;
    } else {
        reduced = 360.0 - degrees;
        sy = -1.0;
    }
    const double radians = reduced * kFlickPi / 180.0;
    *cosine = cx * std::cos(radians);
    *sine = sy * std::sin(radians);
}

} // namespace

KtFormMove::KtFormMove(QWidget* target, QObject* parent)
    : QObject(parent)
    , m_target(target)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(5);
    connect(m_timer, &QTimer::timeout, this, &KtFormMove::on_timeout_slot);
    if (m_target)
        m_target->installEventFilter(this);
}

bool KtFormMove::isSliding() const
{
    return m_timer->isActive();
}

bool KtFormMove::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_startPos = m_endPos = mouse->pos();
                m_pressTime.start();
                // A press during a slide ends it too: the next tick finds no speed left and stops
                // the timer.
                m_speed = 0.0;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (m_timer->isActive()) {
                m_timer->stop();
            } else {
                // A release in the same millisecond as its press counts as one millisecond.
                const qint64 elapsed = m_pressTime.isValid() ? std::max<qint64>(1, m_pressTime.elapsed()) : 0;
                const double distance = QLineF(m_startPos, mouse->pos()).length();
                // 200 pixels in 250 ms give 800 pixels per second. Without a recorded press the
                // speed is 0, which startInertia() turns down.
                m_speed = elapsed > 0 ? distance / (elapsed / 1000.0) : 0.0;
                m_endPos = mouse->pos();
                startInertia();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void KtFormMove::startInertia()
{
    if (m_speed < 10.0) {
        m_timer->stop();
        return;
    }
    m_step = 6.0;
    // The timer ticks 200 times a second, so the speed lasts about 600 ticks whatever it was: 600
    // loses 1 per tick. The step, 6.0 less 0.01 per tick, runs out at the same time.
    m_deceleration = m_speed / 3.0 / 200.0;
    m_angle = QLineF(m_startPos, m_endPos).angle();
    m_timer->start();
}

void KtFormMove::on_timeout_slot()
{
    if (m_speed <= 0.0) {
        m_speed = 0.0;
        m_timer->stop();
        return;
    }
    if (!m_target)
        return;
    double cosine = 0.0;
    double sine = 0.0;
    quadrantCosSin(m_angle, &cosine, &sine);
    const double dx = m_step * cosine;
    // QLineF angles run counter-clockwise, while y grows downwards on the screen, hence the minus.
    const double dy = -m_step * sine;
    // The target is a top-level window: its position is its top-left corner on the desktop.
    const QPoint corner = m_target->pos();
    const double x = corner.x() + dx;
    const double y = corner.y() + dy;
    const QRect desktop = QApplication::desktop()->geometry();
    const double rightLimit = desktop.width() - m_target->width();
    const double bottomLimit = desktop.height() - m_target->height();

    // The heading is mirrored only when it points at the edge that was passed, so a window already
    // turned back keeps its way. At the left edge 120 becomes 60 and 200 becomes 340.
    if (x < 0) {
        if (m_angle >= 90.0 && m_angle < 180.0)
            m_angle = 180.0 - m_angle;
        else if (m_angle >= 180.0 && m_angle < 270.0)
            m_angle = 540.0 - m_angle;
    } else if (x > rightLimit) {
        if (m_angle >= 0.0 && m_angle < 90.0)
            m_angle = 180.0 - m_angle;
        else if (m_angle >= 270.0 && m_angle < 360.0)
            m_angle = 540.0 - m_angle;
    } else if (y < 0) {
        if (m_angle >= 0.0 && m_angle < 180.0)
            m_angle = 360.0 - m_angle;
    } else if (y > bottomLimit) {
        if (m_angle >= 180.0 && m_angle < 360.0)
            m_angle = 360.0 - m_angle;
    }

    double newX = x;
    double newY = y;
    if (x < 0) {
        newX = 0;
    } else if (x > rightLimit) {
        newX = rightLimit;
    } else {
        // The inner max() keeps the upper bound from falling below 0 for a window taller than the
        // desktop, which std::clamp does not allow.
        newY = std::clamp(y, 0.0, std::max(0.0, bottomLimit));
    }
    m_target->move(static_cast<int>(newX), static_cast<int>(newY));

    m_speed -= m_deceleration;
    m_step -= 0.01;
}
