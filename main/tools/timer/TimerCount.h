#pragma once
// The time a timer display shows, in hours, minutes, seconds and hundredths, and its one-hundredth
// steps up (back to zero after 23:59:59:99) and down (borrowing from the next field).

#include <QString>

struct TimerCount
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;

    bool isZero() const { return hours == 0 && minutes == 0 && seconds == 0 && hundredths == 0; }
    // "hh:mm:ss:cc".
    QString text() const
    {
        return QString::asprintf("%.2d:%.2d:%.2d:%.2d", hours, minutes, seconds, hundredths);
    }
    void countUp()
    {
        if (++hundredths <= 99)
            return;
        hundredths = 0;
        if (++seconds < 60)
            return;
        seconds = 0;
        if (++minutes < 60)
            return;
        minutes = 0;
        if (++hours >= 24)
            hours = 0;
    }
    // One hundredth off; nothing when nothing is left, so that no field goes below zero.
    void countDown()
    {
        if (isZero())
            return;
        if (hundredths > 0) {
            --hundredths;
            return;
        }
        hundredths = 99;
        if (seconds > 0) {
            --seconds;
            return;
        }
        seconds = 59;
        if (minutes > 0) {
            --minutes;
            return;
        }
        minutes = 59;
        --hours;
    }
};
