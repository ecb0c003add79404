/*
 * Clears a cache folder at start-up by sorting its sub-folders by name first and by content
 * second. Folders recognised by name are handled without looking inside them as documents; the
 * rest are either deleted or swept and returned to the caller. Deletion failures are only logged,
 * so the returned list says nothing about them.
 */
#include "document/RecoveryCheck.h"

#include "core/CoreLog.h"
#include "document/KtDocumentConstants.h"
#include "document/KtResourceSweep.h"
#include "document/KtStagingFolder.h"
#include "document/KtFolderTree.h"

#include <QDir>
#include <QFileInfo>

namespace RecoveryCheck {
namespace {

bool holdsNothingWorthKeeping(const QDir& folder)
{
    // The marker decides first, whatever else the folder holds.
    if (folder.exists(QLatin1String(KtDocument::kMarkerFile)))
        return true;
    if (folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        return true;
    // When "Slides" is missing its listing is empty too, so a folder with only other sub-folders
    // counts as not worth keeping, while a single file in "Slides", even a hidden one, saves it.
    const QDir slides(folder.filePath(QLatin1String(KtDocument::kSlidesFolder)));
    return slides.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

void removeLeftOver(const QString& path)
{
    qCInfo(lcCore).noquote() << "Removing" << path << "left by an interrupted run";
    if (!KtFolderTree::deleteDirectory(path, true))
        qCWarning(lcCore).noquote() << "Could not delete" << path << "; it is looked at again at the next start.";
}

// The folders where interrupted saves put their packages together.
void removeStagingLeftOvers(const QString& tempFolder)
{
    const QFileInfoList entries = QDir(tempFolder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // The listing includes links to folders, and isLeftOver sees only the name, so links are
        // ruled out separately.
        if (!entry.isSymLink() && KtStagingFolder::isLeftOver(entry.fileName()))
            removeLeftOver(entry.absoluteFilePath());
    }
}

} // namespace

QStringList sweepLeftOverFolders(const QString& cacheFolder, const QString& workingFolder)
{
    QStringList kept;
    if (cacheFolder.isEmpty())
        return kept;
    // The comparison in the loop is by text, so both paths are made absolute first. An empty
    // workingFolder stays empty and matches no folder.
    const QString working = workingFolder.isEmpty() ? QString() : QFileInfo(workingFolder).absoluteFilePath();
    const QFileInfoList folders = QDir(cacheFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                                  QDir::Unsorted);
    for (const QFileInfo& folder : folders) {
        const QString path = folder.absoluteFilePath();
        if (path == working)
            continue;
        // This must come before the content test, which could otherwise delete "Temp" or return it
        // as a document.
        if (folder.fileName() == QLatin1String(KtDocument::kTempFolder)) {
            removeStagingLeftOvers(path);
            continue;
        }
        // A package half unpacked into a new working folder is no lesson of the teacher's.
        if (KtStagingFolder::isLeftOver(folder.fileName())) {
            removeLeftOver(path);
            continue;
        }
        if (!holdsNothingWorthKeeping(QDir(path))) {
            KtResourceSweep::sweepWorkingFolder(path);
            kept.append(path);
            continue;
        }
        if (!KtFolderTree::deleteDirectory(path, true))
            qCWarning(lcCore).noquote() << "Could not delete the left-over working folder" << path
                                        << "; it is looked at again at the next start.";
    }
    return kept;
}

} // namespace RecoveryCheck
