#pragma once
// The switch of a worker thread that works in passes (the receive and write threads of the host):
// the worker asks before each pass whether to run it and says when the pass has ended; any other
// thread turns the switch, and a switch-off returns once the pass running then has ended, no
// later. The lock is held only to read or turn the switch, never across a pass or a pause, so
// no caller waits for more than the pass it met.

#include <QMutex>
#include <QWaitCondition>

class PassGate
{
public:
    // The worker, before a pass: true when the switch is on; the pass then runs until endPass().
    bool beginPass();
    void endPass();

    bool isOn();
    // Off: returns once the running pass (if any) has ended. On: at once.
    void setOn(bool on);
    // Returns once the pass running now (if any) has ended: what a pass read before the call is
    // no longer in use. Not from the worker itself.
    void waitForRunningPass();

private:
    void waitForRunningPassLocked();

    QMutex m_mutex;
    QWaitCondition m_passEnded;
    bool m_on = false;
    bool m_inPass = false;
    quint64 m_passesEnded = 0;   // tells the pass met apart from a later one
};
