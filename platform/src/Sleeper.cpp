/*
 * Pauses the calling thread through a process-wide sleeper that can be replaced.
 */
#include "platform/Sleeper.h"

#include "platform/ProcessWide.h"

#include <QThread>

namespace Platform {
namespace {

class ThreadSleeper : public ISleeper
{
public:
    // milliseconds must not be negative: the cast would turn -1 into an enormous wait.
    void sleep(int milliseconds) override { QThread::msleep(static_cast<unsigned long>(milliseconds)); }
};

using Sleepers = ProcessWide<ISleeper, ThreadSleeper>;

} // namespace

ISleeper& sleeper()
{
    return Sleepers::get();
}

void setSleeper(ISleeper* replacement)
{
    Sleepers::replace(replacement);
}

} // namespace Platform
