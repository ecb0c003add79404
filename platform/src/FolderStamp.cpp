/*
 * Reads a folder's modification and status-change times as single nanosecond counts, so that
 * stamps can be compared; a path that cannot be examined or is no folder gives a default stamp.
 */
#include "platform/FolderStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace Platform {

FolderStamp folderStamp(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    constexpr qint64 kNsPerSecond = 1000000000;
    FolderStamp stamp;
    stamp.isFolder = true;
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * kNsPerSecond + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * kNsPerSecond + status.st_ctim.tv_nsec;
    return stamp;
}

} // namespace Platform
