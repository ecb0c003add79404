#include "hotkey/DeviceTimers.h"

#include <QObject>
#include <QSet>

namespace {

class QtDeviceTimers : public IDeviceTimers
{
public:
    int start(QObject* target, int milliseconds) override
    {
        // 0 when Qt could not start it: the device object then waits for its next discovery.
        const int id = target->startTimer(milliseconds, Qt::CoarseTimer);
        if (id == 0)
            return -1;
        m_running.insert(id);
        return id;
    }
    void stop(QObject* target, int id) override
    {
        // Only ours: an id of a test's clock that a device object still holds is no Qt timer.
        if (m_running.remove(id))
            target->killTimer(id);
    }

private:
    QSet<int> m_running;   // Qt's timer ids are unique in the process while they run
};

IDeviceTimers* s_timers = nullptr;

} // namespace

IDeviceTimers& deviceTimers()
{
    static QtDeviceTimers s_qtTimers;
    return s_timers ? *s_timers : s_qtTimers;
}

void setDeviceTimers(IDeviceTimers* timers)
{
    s_timers = timers;
}
