#pragma once
// Blocking waits on the calling thread, for the few places where a protocol asks for a pause (the
// ink capture library holds a touch press back 100 ms). One process-wide sleeper, which tests
// replace with FakeSleeper so that they never wait.

namespace Platform {

class ISleeper
{
public:
    virtual ~ISleeper() = default;
    virtual void sleep(int milliseconds) = 0;
};

// The sleeper of this process: the thread's own sleep unless a test has set another.
ISleeper& sleeper();
// Replaces the sleeper (not owned); null restores the real one.
void setSleeper(ISleeper* sleeper);

} // namespace Platform
