#pragma once
// The wait of a touch frame's command for its acknowledgement. The GUI thread arms it with the
// rule of the command's acknowledgement before it sends the command, so that no reply that came
// earlier counts; the device's read thread offers each acknowledging report, and the first that
// the rule takes completes the wait with a copy of itself, made under the lock, which no later
// report can overwrite. The GUI thread then waits on a condition variable, without an event loop,
// for at most the time given. One waiter per device object; one command waits at a time.

#include <QByteArray>
#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <mutex>

class HidReplyWaiter
{
public:
    // Whether a report (its bytes and length) acknowledges the command armed for.
    using Rule = std::function<bool(const uchar* report, int length)>;

    // Forgets any completion and waits from now on for a report that `rule` takes.
    void arm(Rule rule);
    // From the read thread: true when the report completed the armed wait.
    bool offer(const uchar* report, int length);
    // Waits until the armed wait is completed or `milliseconds` have passed, then disarms it;
    // true with the completing report in `reply` (when given).
    bool wait(int milliseconds, QByteArray* reply = nullptr);

private:
    std::mutex m_mutex;
    std::condition_variable m_completed;
    Rule m_rule;
    bool m_armed = false;
    bool m_done = false;
    QByteArray m_reply;
};
