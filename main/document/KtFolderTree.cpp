/*
 * Walks a folder tree recursively, either deleting it from the leaves up or copying it entry by
 * entry. Neither walk undoes anything: after a false result, what was already deleted or copied
 * stays so.
 */
#include "document/KtFolderTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// "", "." and ".." would name the working directory or its parent, never a document's folder.
bool isRefusedPath(const QString& path)
{
    return path.isEmpty() || path == QLatin1String(".") || path == QLatin1String("..");
}

} // namespace

namespace KtFolderTree {

bool deleteDirectory(const QString& path, bool removeRoot)
{
    if (isRefusedPath(path))
        return false;
    // A link is removed as a link: what it points to may lie outside the cache.
    const QFileInfo rootInfo(path);
    if (rootInfo.isSymLink())
        return removeRoot ? QFile::remove(path) : true;
    QDir dir(path);
    if (dir.exists()) {
        // Hidden and system entries are listed too: rmdir removes only empty folders, so one left
        // behind would make it fail.
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            // isDir follows links, so without the second test the target of a linked folder would
            // be emptied.
            if (entry.isDir() && !entry.isSymLink())
                deleteDirectory(entry.absoluteFilePath(), true);
            else if (!QFile::remove(entry.absoluteFilePath()))
                return false;
        }
    }
    return removeRoot ? QDir().rmdir(path) : true;
}

bool copyDirectory(const QString& from, const QString& to)
{
    if (isRefusedPath(from))
        return false;
    // Also succeeds when the folder exists, so a copy can merge into it while no file name is
    // taken.
    if (!QDir().mkpath(to))
        return false;
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString source = from + QLatin1Char('/') + entry.fileName();
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // A link to a folder counts as a folder here and is copied as a real one with its content.
        const bool copied = entry.isDir() ? copyDirectory(source, target) : QFile::copy(source, target);
        if (!copied)
            return false;
    }
    return true;
}

} // namespace KtFolderTree
