#pragma once
// A test's clock for the device objects' timers: no timer fires until the test advances the
// clock, and then every tick that falls due reaches its object in order, as a QTimerEvent. Installs
// itself for its lifetime. GUI thread.

#include "hotkey/DeviceTimers.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimerEvent>

#include <algorithm>

class FakeDeviceTimers : public IDeviceTimers
{
public:
    FakeDeviceTimers() { setDeviceTimers(this); }
    ~FakeDeviceTimers() override { setDeviceTimers(nullptr); }
    FakeDeviceTimers(const FakeDeviceTimers&) = delete;
    FakeDeviceTimers& operator=(const FakeDeviceTimers&) = delete;

    int start(QObject* target, int milliseconds) override
    {
        m_timers.append({m_nextId, QPointer<QObject>(target), milliseconds, m_now + milliseconds});
        return m_nextId++;
    }
    void stop(QObject* target, int id) override
    {
        Q_UNUSED(target)
        m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [id](const Timer& t) { return t.id == id; }),
                       m_timers.end());
    }

    // Moves the clock on by `milliseconds`, delivering the ticks that fall due on the way.
    void advance(int milliseconds)
    {
        const qint64 until = m_now + milliseconds;
        for (;;) {
            auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                         [](const Timer& a, const Timer& b) { return a.due < b.due; });
            if (next == m_timers.end() || next->due > until)
                break;
            m_now = next->due;
            next->due += next->interval;
            const int id = next->id;
            QPointer<QObject> target = next->target;
            if (!target) {
                stop(nullptr, id);
                continue;
            }
            QTimerEvent tick(id);
            QCoreApplication::sendEvent(target, &tick);
        }
        m_now = until;
    }
    // The timers running now, of every object.
    int running() const { return int(m_timers.size()); }
    // The intervals of the running timers, in the order they were started.
    QList<int> intervals() const
    {
        QList<int> found;
        for (const Timer& timer : m_timers)
            found << timer.interval;
        return found;
    }

private:
    struct Timer
    {
        int id;
        QPointer<QObject> target;
        int interval;
        qint64 due;
    };
    QList<Timer> m_timers;
    qint64 m_now = 0;
    int m_nextId = 1000000;
};
