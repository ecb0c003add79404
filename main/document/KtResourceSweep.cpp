/*
 * Deletes files below a working folder's resource folder that its pages do not name. The sweep
 * reads the page files once, tests the files of each package folder against them and hands the
 * named ones to keepOnly, which removes the rest and then the empty folders; left-over staging
 * folders go whole. Paths are compared as text, so both sides must have been through
 * cleanAbsolute.
 */
#include "document/KtResourceSweep.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "document/KtReadSlideRelationFile.h"
#include "document/KtStagingFolder.h"
#include "document/KtFolderTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>

namespace KtResourceSweep {
namespace {

// Resolves a relative path against the process's current directory and drops ".." and doubled
// slashes; links are not resolved.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void collectStrings(const QJsonValue& value, QStringList& out)
{
    if (value.isString()) {
        out << value.toString();
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectStrings(item, out);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            collectStrings(it.value(), out);
    }
}

bool isPackageFolderName(const QString& name)
{
    // A UUID without braces has 36 characters; with braces it has 38 and is refused here.
    return name.size() == 36 && !QUuid::fromString(name).isNull();
}

QString xmlEscaped(QString text)
{
    // The ampersand goes first, or the "&" of the entities added after it would be escaped again:
    // "a<b" would end as "a&amp;lt;b".
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"))
        .replace(QLatin1Char('\''), QLatin1String("&apos;"));
}

// What the pages of a working folder name: the relation targets, and the text of the page files.
struct PageReferences
{
    QSet<QString> targets;
    QString pageText;

    explicit PageReferences(const QString& slidesFolder)
    {
        const QDir slides(slidesFolder);
        for (const QString& name : slides.entryList(QDir::Files | QDir::Hidden)) {
            const QString path = slides.filePath(name);
            if (name.endsWith(QLatin1String(KtDocument::kRelationSuffix))) {
                KtReadSlideRelationFile relations;
                if (relations.onReadRelation(path)) {
                    for (const QString& target : relations.getRelations())
                        targets.insert(cleanAbsolute(target));
                }
            }
            // Relation files are added to the text too, so a name in one that does not parse still
            // counts.
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pageText += QString::fromUtf8(file.readAll());
        }
    }

    bool names(const QString& file) const
    {
        if (targets.contains(file))
            return true;
        // Matching the bare name anywhere in the text errs towards keeping: "1.png" stays when a
        // page mentions only "11.png". The escaped form finds "a&b.png" written as "a&amp;b.png".
        const QString name = QFileInfo(file).fileName();
        return pageText.contains(name) || pageText.contains(xmlEscaped(name));
    }
};

} // namespace

QStringList filesNamedIn(const QString& record, const QString& folder)
{
    // The slash keeps a neighbour out: "/r/ab/x" does not start with "/r/a/".
    const QString root = cleanAbsolute(folder) + QLatin1Char('/');
    QStringList strings;
    collectStrings(QJsonDocument::fromJson(record.toUtf8()).object(), strings);
    QStringList files;
    for (const QString& text : qAsConst(strings)) {
        if (text.isEmpty())
            continue;
        // Cleaning comes before the prefix test, so with folder "/r/a" the text "/r/a/../x"
        // becomes "/r/x" and is left out. Whether the file exists is not checked.
        const QString path = cleanAbsolute(text);
        if (path.startsWith(root))
            files << path;
    }
    return files;
}

int keepOnly(const QString& folder, const QSet<QString>& kept)
{
    const QString root = cleanAbsolute(folder);
    const QFileInfo rootInfo(root);
    if (!rootInfo.isDir() || rootInfo.isSymLink())
        return 0;
    int deleted = 0;
    QStringList folders;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        const QString path = cleanAbsolute(entry.filePath());
        // A link to a folder is handled like a file, and the iterator does not descend into it.
        if (entry.isDir() && !entry.isSymLink()) {
            folders << path;
            continue;
        }
        if (kept.contains(path))
            continue;
        if (QFile::remove(path))
            ++deleted;
        else
            qCWarning(lcDocument).noquote() << "Could not delete" << path << "which no page uses";
    }
    // The deepest first, so that a folder is empty when its turn comes; rmdir leaves full ones.
    std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // A subfolder's path is longer than its parent's, so ordering by length is enough: "/r/a/b"
    // goes before "/r/a".
    for (const QString& path : qAsConst(folders))
        QDir().rmdir(path);
    QDir().rmdir(root);
    return deleted;
}

void sweepWorkingFolder(const QString& workingFolder)
{
    const QString resources = workingFolder + QLatin1Char('/') + QLatin1String(KtDocument::kResourcesFolder);
    const QFileInfoList entries =
        QDir(resources).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // Only page files on disk count here, so a page must be written before the sweep for its
    // resources to stay.
    const PageReferences pages(workingFolder + QLatin1Char('/') + QLatin1String(KtDocument::kSlidesFolder));
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString path = entry.absoluteFilePath();
        if (KtStagingFolder::isLeftOver(entry.fileName())) {
            qCInfo(lcDocument).noquote() << "Removing" << path << "left by an interrupted unpacking";
            KtFolderTree::deleteDirectory(path, true);
            continue;
        }
        // Folders with other names are left untouched, whatever the pages say.
        if (!isPackageFolderName(entry.fileName()))
            continue;
        QSet<QString> used;
        QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = cleanAbsolute(files.next());
            if (pages.names(file))
                used.insert(file);
        }
        const int deleted = keepOnly(path, used);
        if (deleted > 0)
            qCInfo(lcDocument).noquote() << "Removed" << deleted << "files of" << path
                                         << "that no page uses, left by an interrupted import";
    }
}

} // namespace KtResourceSweep
