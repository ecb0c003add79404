/*
 * Expands a package, reads its board file and accepts it only when the page list passes every test
 * in check. A failure in either step deletes the folder at once; after a success it lives until
 * the destructor, unless handOn was called. check fills m_board and m_pageIds as it goes, so a
 * failed unpack can leave them partly set.
 */
#include "document/KtUnpackedPackage.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentPaths.h"
#include "document/KtZipFile.h"
#include "document/KtFolderTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

KtUnpackedPackage::KtUnpackedPackage(const QString& folder)
    : m_folder(folder)
{
}

KtUnpackedPackage::~KtUnpackedPackage()
{
    if (!m_handedOn && QFileInfo(m_folder).isDir())
        KtFolderTree::deleteDirectory(m_folder, true);
}

// m_mapGroupName only decides which list counts; the order comes from m_lsGroupIDs. Groups g1 with
// pages a, b and g2 with page c give a, b, c, and a group without an entry in m_mapGroupSlides
// adds nothing.
QStringList KtUnpackedPackage::pageIdsOf(const KtReadBoardFile& board)
{
    QStringList ids;
    if (board.m_mapGroupName.isEmpty()) {
        for (const QString& id : board.m_lsSlideIDs)
            if (!id.isEmpty())
                ids << id;
    } else {
        for (const QString& group : board.m_lsGroupIDs)
            ids << board.m_mapGroupSlides.value(group);
    }
    return ids;
}

Status KtUnpackedPackage::unpack(const QString& package, int maxPages)
{
    const Status unpacked = KtZipFile::expandZipToDir(QFile(package), QDir(m_folder));
    if (!unpacked) {
        // A failed expansion may have written some files already.
        KtFolderTree::deleteDirectory(m_folder, true);
        return unpacked;
    }
    const Status checked = check(maxPages);
    if (!checked)
        KtFolderTree::deleteDirectory(m_folder, true);
    return checked;
}

Status KtUnpackedPackage::check(int maxPages)
{
    const QString boardFile = m_folder + QLatin1Char('/') + QLatin1String(KtDocument::kBoardFile);
    if (!QFileInfo(boardFile).isFile())
        return Status::fail(QStringLiteral("it holds no %1, so it is not a lesson").arg(QLatin1String(KtDocument::kBoardFile)));
    const Status read = m_board.onReadFileCount(boardFile, true);
    if (!read)
        return Status::fail(QStringLiteral("its %1 cannot be read (%2)").arg(QLatin1String(KtDocument::kBoardFile), read.error()));
    m_pageIds = pageIdsOf(m_board);
    const QString slides = m_folder + QLatin1Char('/') + QLatin1String(KtDocument::kSlidesFolder);
    QSet<QString> seen;
    for (const QString& id : m_pageIds) {
        // Each id becomes a file name, so only whether slideFile accepts it matters here; the path
        // itself is not used.
        const Result<QString> file = KtDocumentPaths::slideFile(slides, id);
        if (!file)
            return Status::fail(QStringLiteral("a page has a name that is not allowed (%1)").arg(file.error()));
        // Two entries with one id would stand for the same slide file.
        if (seen.contains(id))
            return Status::fail(QStringLiteral("the page '%1' is listed twice").arg(id));
        seen.insert(id);
    }
    if (m_pageIds.isEmpty())
        return Status::fail(QStringLiteral("it has no pages"));
    // Exactly maxPages pages still pass: with a limit of 200, 201 is the first count refused.
    if (m_pageIds.size() > maxPages)
        return Status::fail(QStringLiteral("it has %1 pages, more than the %2 a lesson can hold").arg(m_pageIds.size()).arg(maxPages));
    return Status::ok();
}
