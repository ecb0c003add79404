/*
 * Keeps a folder tree in memory and turns it into one flat file list. refresh() hands the old
 * cache to visit(), which walks the tree by its cached entries, calls list() only where a folder
 * must be read again, and moves each folder it reaches back into m_folders. What then remains in
 * the old cache is no longer reachable. flatten() rebuilds m_files from the new cache, and only
 * after a change, so an unchanged tree costs stamp checks alone.
 */
#include "ktpageresourcewidget/KtPersonalStoreIndex.h"

#include "ktpageresourcewidget/KtResourceShortcut.h"
#include "ktjsonanalysis/ResourcesLog.h"

#include "platform/FolderStamp.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr qint64 kNsPerMs = 1000000;

} // namespace

KtPersonalStoreIndex::KtPersonalStoreIndex(const QString& root)
    : m_root(root.isEmpty() ? QString() : QDir(root).absolutePath())
{
}

bool KtPersonalStoreIndex::refresh(const TargetReader& readTarget)
{
    // The swap leaves m_folders empty, so after the walk it holds only folders that were reached.
    QHash<QString, Folder> known;
    known.swap(m_folders);
    bool changed = m_files.isEmpty();
    const bool complete = m_root.isEmpty() || visit(m_root, 0, known, readTarget, changed);
    // A folder not visited again has gone (or moved below the depth limit).
    if (changed || !known.isEmpty()) {
        m_files.clear();
        if (!m_root.isEmpty())
            flatten(m_root);
    }
    return complete;
}

bool KtPersonalStoreIndex::visit(const QString& path, int depth, QHash<QString, Folder>& known,
                                 const TargetReader& readTarget, bool& changed)
{
    const Platform::FolderStamp stamp = Platform::folderStamp(path);
    Folder folder = known.take(path);
    // Compares the cached stamp in whole milliseconds. With a listing at 5000, a change at 4950
    // lies past 4900 and forces a new listing, while one at 4800 does not.
    const bool unsure = folder.stamp.changedNs / kNsPerMs >= folder.listedMs - kUnsureChangeMs;
    if (folder.listedMs == 0 || unsure || folder.stamp != stamp) {
        // The stamp and this time are both taken before the folder is read, so an entry added
        // during the reading is noticed at the next refresh.
        folder.listedMs = QDateTime::currentMSecsSinceEpoch();
        folder.stamp = stamp;
        folder.entries = stamp.isFolder ? list(path) : QVector<Entry>();
        changed = true;
    }
    bool complete = true;
    for (Entry& entry : folder.entries) {
        if (!entry.folder) {
            // The flag lives in the cached entry: a refresh without a reader leaves it unset, and
            // a later one with a reader fills the target even if the folder is unchanged.
            if (entry.file.shortcut && !entry.file.targetRead && readTarget) {
                entry.file.target = readTarget(entry.file.path);
                entry.file.targetRead = true;
                changed = true;
            }
            continue;
        }
        if (depth + 1 > kMaxFolderDepth) {
            qCInfo(lcResources) << "The search did not enter" << entry.file.path << ": it lies more than"
                                << kMaxFolderDepth << "folders deep in the personal store.";
            complete = false;
            continue;
        }
        // The call stands left of && so that an earlier false cannot skip the remaining
        // sub-folders.
        complete = visit(entry.file.path, depth + 1, known, readTarget, changed) && complete;
    }
    // Stored only after the recursion, as the nested calls insert into the same hash and could
    // invalidate a reference into it.
    m_folders.insert(path, std::move(folder));
    return complete;
}

void KtPersonalStoreIndex::flatten(const QString& path)
{
    const auto folder = m_folders.constFind(path);
    // A folder below the depth limit has an entry in its parent but was never visited, so it is
    // not found here and adds nothing.
    if (folder == m_folders.constEnd())
        return;
    for (const Entry& entry : folder->entries) {
        if (entry.folder)
            flatten(entry.file.path);
        else
            m_files.append(entry.file);
    }
}

QVector<KtPersonalStoreIndex::Entry> KtPersonalStoreIndex::list(const QString& path)
{
    QVector<Entry> entries;
    const QFileInfoList infos =
        QDir(path).entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    entries.reserve(infos.size());
    for (const QFileInfo& info : infos) {
        Entry entry;
        entry.file.path = info.absoluteFilePath();
        if (info.isDir()) {
            // A link may lead out of the store or back up into it.
            if (info.isSymLink())
                continue;
            entry.folder = true;
            entries.append(entry);
            continue;
        }
        entry.file.fileName = info.fileName();
        entry.file.suffix = info.suffix();
        entry.file.lowerSuffix = entry.file.suffix.toLower();
        entry.file.shortcut = KtResourceShortcut::isShortcut(entry.file.fileName);
        if (entry.file.shortcut) {
            const KtResourceShortcut::Names names = KtResourceShortcut::names(entry.file.fileName);
            entry.file.name = names.name;
            entry.file.kind = names.kind;
        } else {
            entry.file.name = entry.file.fileName;
            entry.file.kind = entry.file.suffix;
        }
        entry.file.foldedName = entry.file.name.toCaseFolded();
        entries.append(entry);
    }
    return entries;
}
