#pragma once
// Counts the locks asked for instead of locking anything; installs itself for its lifetime.

#include "platform/SessionLock.h"

namespace Platform {

class FakeSessionLock : public ISessionLock
{
public:
    FakeSessionLock() { setSessionLock(this); }
    ~FakeSessionLock() override { setSessionLock(nullptr); }

    Status lock() override
    {
        ++locks;
        return failWith.isEmpty() ? Status::ok() : Status::fail(failWith);
    }

    int locks = 0;
    // When set, every lock fails with this message (after being counted).
    QString failWith;
};

} // namespace Platform
