/*
 * Moves files and folders from their former places to the ones used now, and leaves alone whatever
 * already exists there. moveOlderFiles goes through the pairs and hands each to moveEntry; for a
 * folder that cannot simply be renamed, moveEntry and mergeFolder call each other down the tree.
 * Each outcome noted is both logged and added to the returned lines.
 */
#include "platform/OlderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFolders, "kt.platform.folders", QtInfoMsg)

namespace Platform {
namespace {

void note(QStringList& lines, const QString& line, bool problem = false)
{
    if (problem)
        qCWarning(lcFolders).noquote() << line;
    else
        qCInfo(lcFolders).noquote() << line;
    lines.append(line);
}

void moveEntry(const QString& from, const QString& to, QStringList& lines);

// Every entry of folder `from` into folder `to`, which exists; `from` goes when it is left empty.
void mergeFolder(const QString& from, const QString& to, QStringList& lines)
{
    const QDir source(from);
    const QStringList names = source.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        moveEntry(source.filePath(name), to + QLatin1Char('/') + name, lines);
    QDir().rmdir(from);   // fails, as it should, while anything was kept there
}

void moveEntry(const QString& from, const QString& to, QStringList& lines)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    // A link to a folder is not followed: merging through it would empty the folder it points to.
    if (source.isDir() && !source.isSymLink()) {
        if (target.exists() && !target.isDir()) {
            note(lines, QStringLiteral("Kept '%1': '%2' exists already and is used.").arg(from, to));
            return;
        }
        if (!target.exists()) {
            QDir().mkpath(target.absolutePath());
            if (QDir().rename(from, to)) {
                note(lines, QStringLiteral("Moved '%1' to '%2', where this version keeps it.").arg(from, to));
                return;
            }
            // Another file system: the folder is made here and filled entry by entry.
            if (!QDir().mkpath(to)) {
                note(lines, QStringLiteral("Could not move '%1' to '%2': the folder cannot be made. It stays where it is and is not used.").arg(from, to), true);
                return;
            }
        }
        // With a and b in the old folder and b in the new one, a is moved, b is kept, and the old
        // folder stays for it.
        mergeFolder(from, to, lines);
        return;
    }
    // exists() is false for a link whose target is gone, so the link is asked for separately.
    if (target.exists() || target.isSymLink()) {
        note(lines, QStringLiteral("Kept '%1': '%2' exists already and is used.").arg(from, to));
        return;
    }
    QDir().mkpath(target.absolutePath());
    QFile file(from);
    if (file.rename(to))
        note(lines, QStringLiteral("Moved '%1' to '%2', where this version keeps it.").arg(from, to));
    else if (!QFileInfo::exists(from) && QFileInfo::exists(to))
        return;   // another program of the suite moved it in the meantime
    else
        note(lines, QStringLiteral("Could not move '%1' to '%2' (%3). It stays where it is and is not used.").arg(from, to, file.errorString()), true);
}

} // namespace

// Paths are compared cleaned, so "/a/b/" and "/a//b" count as the same place. A pair with nothing
// at its old place adds no line, which keeps later runs quiet once all is moved.
QStringList moveOlderFiles(const QList<OlderFile>& files)
{
    QStringList lines;
    for (const OlderFile& file : files) {
        if (file.from.isEmpty() || file.to.isEmpty() || QDir::cleanPath(file.from) == QDir::cleanPath(file.to))
            continue;
        const QFileInfo source(file.from);
        if (source.exists() || source.isSymLink())
            moveEntry(file.from, file.to, lines);
    }
    return lines;
}

} // namespace Platform
