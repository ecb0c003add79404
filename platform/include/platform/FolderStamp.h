#pragma once
// What tells whether a folder's entries may have changed since it was last listed: its times of
// modification and of status change, to the nanosecond, from one stat of the folder (links
// followed). Adding, removing or renaming an entry changes both. Read without the local time
// conversion of QFileInfo's times, which costs a time zone look-up each: a search looks at
// hundreds of folders per keystroke. Any thread.

#include <QString>
#include <QtGlobal>

namespace Platform {

struct FolderStamp
{
    bool isFolder = false;
    qint64 modifiedNs = 0;  // since the epoch
    qint64 changedNs = 0;

    bool operator==(const FolderStamp& other) const
    {
        return isFolder == other.isFolder && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
    bool operator!=(const FolderStamp& other) const { return !(*this == other); }
};

// isFolder false (and no times) when the path is no folder or cannot be read.
FolderStamp folderStamp(const QString& path);

} // namespace Platform
