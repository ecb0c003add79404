#pragma once
// The counting of the stopwatch, apart from its window and the tool link: the four digits of the
// time shown (tens of minutes, minutes, tens of seconds, seconds), the set total of a countdown, the
// ticks elapsed since the last reset and whether the tick runs. Counting up, the ring goes round
// once a minute and the time passes 59:59 to 00:00; counting down, the time runs to 00:00 and is
// then up. The board's in-process stopwatch shares it.

#include <QString>

class StopwatchCount
{
public:
    // Step codes, also the ids of the arrow buttons: even codes add one, odd ones take one away.
    enum Code { SecondUp = 0, SecondDown, TenSecondsUp, TenSecondsDown, MinuteUp, MinuteDown, TenMinutesUp, TenMinutesDown };

    struct Tick
    {
        int ringPercent = 0;
        bool timeUp = false;  // the countdown reached its end; the tick has stopped
    };

    StopwatchCount() { reset(); }

    // 00:00 counting up, 01:00 counting down; stopped, count 0.
    void reset();
    // Switching mode always resets, also to the mode already chosen.
    void setCountUp(bool up);
    bool countUp() const { return m_countUp; }

    // An arrow button: one digit with wrap-around and no carry. Nothing while running. A paused
    // countdown also starts its count again, so the new total always runs down to 00:00 and rings.
    void changeDigit(int code);
    // One step with carry into the next digit.
    void stepTime(int code);
    // Flips between running and stopped; a countdown of 00:00 does not start. Returns running.
    bool toggleRunning();
    // One second passed while running.
    Tick tick();

    bool running() const { return m_running; }
    int total() const { return m_total; }
    int count() const { return m_count; }
    int digit(int index) const { return m_digits[index]; }
    // "mm:ss".
    QString text() const;

private:
    void recomputeTotal();

    int m_digits[4] = {0, 0, 0, 0};  // seconds, tens of seconds, minutes, tens of minutes
    int m_total = 0;
    int m_count = 0;
    bool m_running = false;
    bool m_countUp = true;
};
