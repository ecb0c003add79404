#pragma once
// The timers of the device objects (the four-point frame's readiness probe and retry, the
// coordinate receiver's delayed opening): each tick reaches the device object as a QTimerEvent of
// the timer's id. Qt's coarse timers unless a test has put a clock of its own in place. GUI thread.

class QObject;

class IDeviceTimers
{
public:
    virtual ~IDeviceTimers() = default;

    // A repeating timer of `milliseconds`; its id, never -1 (the device objects' "none").
    virtual int start(QObject* target, int milliseconds) = 0;
    // An id that is not running is ignored.
    virtual void stop(QObject* target, int id) = 0;
};

IDeviceTimers& deviceTimers();
// Replaces the timers (not owned); null restores Qt's.
void setDeviceTimers(IDeviceTimers* timers);
