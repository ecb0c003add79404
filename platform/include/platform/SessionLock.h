#pragma once
// Locking the desktop session, as a teacher does by a hotkey before leaving the board. One
// process-wide lock, which tests replace with FakeSessionLock.

#include "platform/Result.h"

namespace Platform {

class ISessionLock
{
public:
    virtual ~ISessionLock() = default;

    // Asks the desktop to lock the screen now; fails with a sentence when no way to lock it is there.
    virtual Status lock() = 0;
};

// The lock of this process: the Linux one unless a test has set another.
ISessionLock& sessionLock();
// Replaces the lock (not owned); null restores the Linux one.
void setSessionLock(ISessionLock* lock);

} // namespace Platform
