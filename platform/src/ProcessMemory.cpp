#include "platform/ProcessMemory.h"

#include <QCoreApplication>

#include <cerrno>
#include <climits>
#include <cstring>
#include <malloc.h>
#include <mutex>
#include <signal.h>

namespace Platform {

Status trimProcessMemory(qint64 processId)
{
    if (processId == QCoreApplication::applicationPid()) {
        malloc_trim(0);
        return Status::ok();
    }
    const int error = ::kill(pid_t(processId), 0) == 0 ? ENOTSUP : errno;
    return Status::fail(QStringLiteral("%1 (code %2)").arg(QString::fromLocal8Bit(std::strerror(error))).arg(error));
}

bool keepLargeBlocksInHeap(std::size_t bytes)
{
    static std::mutex s_lock;
    static std::size_t s_kept = 0;
    const std::lock_guard<std::mutex> hold(s_lock);
    if (bytes <= s_kept)
        return true;
    // Room for the allocator's own header and rounding: a block of `bytes` must stay below the
    // threshold, from which on blocks are mapped apart.
    constexpr std::size_t kSlack = 64 * 1024;
    // Up to this the allocator's own sliding threshold keeps such blocks in the heap once one of
    // them has been freed; setting one would end that sliding, so smaller sizes are left to it.
    constexpr std::size_t kSliding = 32 * 1024 * 1024;
    if (bytes + kSlack <= kSliding)
        return true;
    // The allocator takes ints; past that, blocks stay mapped as before.
    if (bytes > std::size_t(INT_MAX / 2) - kSlack)
        return false;
    const int threshold = int(bytes + kSlack);
    if (mallopt(M_MMAP_THRESHOLD, threshold) == 0 || mallopt(M_TRIM_THRESHOLD, 2 * threshold) == 0)
        return false;
    s_kept = bytes;
    return true;
}

} // namespace Platform
