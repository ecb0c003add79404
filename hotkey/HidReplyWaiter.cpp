/*
 * Hands one matching report from the read thread to the waiting thread; the mutex guards the rule,
 * the flags and the copy.
 */
#include "hotkey/HidReplyWaiter.h"

#include <chrono>

void HidReplyWaiter::arm(Rule rule)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rule = std::move(rule);
    m_armed = true;
    m_done = false;
    m_reply.clear();
}

bool HidReplyWaiter::offer(const uchar* report, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_armed || m_done || !m_rule || !m_rule(report, length))
        return false;
    m_reply = QByteArray(reinterpret_cast<const char*>(report), length);
    m_done = true;
    m_completed.notify_all();
    return true;
}

bool HidReplyWaiter::wait(int milliseconds, QByteArray* reply)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is tested before sleeping, so a reply that came between arm() and this call
    // completes the wait at once.
    const bool done = m_completed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_done; });
    if (done && reply)
        *reply = m_reply;
    m_armed = false;
    m_done = false;
    m_rule = nullptr;
    m_reply.clear();
    return done;
}
