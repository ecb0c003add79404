/*
 * Keeps the digits on show and the ticks elapsed as two separate tallies. Arrow steps edit one
 * digit and work the total out again from all four, while a tick moves the digits with carry and
 * leaves a countdown's total as it was set. That total is both the divisor for the ring and the
 * end mark, so a run has to begin through toggleRunning, which refuses a countdown of zero.
 */
#include "StopwatchCount.h"

namespace {

// The digit a code changes and the value past which it wraps.
int digitOf(int code) { return code / 2; }
int limitOf(int digit) { return digit == 1 || digit == 3 ? 5 : 9; }

} // namespace

void StopwatchCount::reset()
{
    for (int& d : m_digits)
        d = 0;
    m_total = 0;
    m_count = 0;
    m_running = false;
    // Digit 2 is the minutes, so the preset reads 01:00; the total is set by hand and has to agree
    // with the digits.
    if (!m_countUp) {
        m_digits[2] = 1;
        m_total = 60;
    }
}

void StopwatchCount::setCountUp(bool up)
{
    m_countUp = up;
    reset();
}

void StopwatchCount::changeDigit(int code)
{
    if (m_running || code < SecondUp || code > TenMinutesDown)
        return;
    const int index = digitOf(code);
    const int limit = limitOf(index);
    int& d = m_digits[index];
    if (code % 2 == 0)
        d = d == limit ? 0 : d + 1;
    else
        d = d == 0 ? limit : d - 1;
    recomputeTotal();
    if (!m_countUp)
        m_count = 0;
}

void StopwatchCount::stepTime(int code)
{
    // At most four digits deep: each carry moves one digit up, the last one stops.
    for (int index = digitOf(code); index < 4; ++index) {
        const int limit = limitOf(index);
        int& d = m_digits[index];
        if (code % 2 == 0) {
            if (d < limit) {
                ++d;
                return;
            }
            d = 0;
        } else {
            if (d > 0) {
                --d;
                return;
            }
            d = limit;
        }
    }
}

bool StopwatchCount::toggleRunning()
{
    if (m_running)
        m_running = false;
    else if (m_countUp || m_total > 0)
        m_running = true;
    return m_running;
}

StopwatchCount::Tick StopwatchCount::tick()
{
    Tick result;
    if (!m_running)
        return result;
    ++m_count;
    if (m_countUp) {
        m_total = 60;
        stepTime(SecondUp);
        // Wrapping before the division makes the sixtieth tick report 0 percent, not 100.
        if (m_count == 60)
            m_count = 0;
        result.ringPercent = m_count * 100 / 60;
        return result;
    }
    stepTime(SecondDown);
    // Whole-number division rounds down: with a total of 3 the ticks give 33, 66 and 100.
    result.ringPercent = m_count * 100 / m_total;
    if (m_count >= m_total) {
        result.timeUp = true;
        m_running = false;
    }
    return result;
}

QString StopwatchCount::text() const
{
    return QStringLiteral("%1%2:%3%4").arg(m_digits[3]).arg(m_digits[2]).arg(m_digits[1]).arg(m_digits[0]);
}

void StopwatchCount::recomputeTotal()
{
    m_total = m_digits[0] + 10 * m_digits[1] + 60 * m_digits[2] + 600 * m_digits[3];
}
