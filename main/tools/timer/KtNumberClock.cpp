/*
 * Shows the system time on an eight-digit LCD, reading the clock afresh at each timeout so that
 * timer delays never add up.
 */
#include "KtNumberClock.h"

#include <QLCDNumber>
#include <QTime>
#include <QTimer>

KtNumberClock::KtNumberClock(QWidget* parent)
    : QWidget(parent)
    , m_lcd(new QLCDNumber(this))
    , m_timer(new QTimer(this))
{
    setFixedSize(205, 60);
    m_lcd->setSegmentStyle(QLCDNumber::Filled);
    m_lcd->setDigitCount(8);
    m_lcd->setMaximumSize(205, 60);
    m_lcd->resize(205, 60);
    connect(m_timer, &QTimer::timeout, this, &KtNumberClock::showTime);
    m_timer->start(1000);
    // The first timeout comes a second later, so the display is filled now.
    showTime();
}

void KtNumberClock::showTime()
{
    m_shown = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    m_lcd->display(m_shown);
}
