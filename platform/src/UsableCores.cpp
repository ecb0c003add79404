#include "platform/UsableCores.h"

#include <QThread>

#include <algorithm>

#include <sched.h>

namespace Platform {

int usableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // QThread::idealThreadCount counts the machine's cores, whatever the process may use.
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
        const int count = CPU_COUNT(&allowed);
        if (count > 0)
            return count;
    }
    return std::max(1, QThread::idealThreadCount());
}

} // namespace Platform
