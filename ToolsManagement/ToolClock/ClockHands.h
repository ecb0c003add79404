#pragma once
// The angles of the clock's hands, in degrees clockwise from 12: the hour hand takes the hours 0
// to 23 as they come (13:30 stands at 405, the same place as 45).

#include <QTime>

struct ClockHands
{
    qreal hour = 0;
    qreal minute = 0;
    qreal second = 0;

    static ClockHands at(const QTime& time)
    {
        ClockHands hands;
        hands.hour = (time.minute() / 60.0 + time.hour()) * 30;
        hands.minute = (time.second() / 60.0 + time.minute()) * 6;
        hands.second = time.second() * 6;
        return hands;
    }
};
