#include "platform/ProcessMemory.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <malloc.h>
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

} // namespace Platform
