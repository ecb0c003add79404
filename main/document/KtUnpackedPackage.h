#pragma once
// A document package unpacked into a folder of our own and checked before anything of the open
// document is touched: its Board.xml is there and well-formed, every page id is a plain file
// name listed once, and it holds one page at least and no more than the document limit. The
// folder is deleted with the object unless it was handed on (the takeover deletes it itself).

#include "document/KtReadBoardFile.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

class KtUnpackedPackage
{
public:
    // folder: a path nothing lies at yet, where the package is unpacked.
    explicit KtUnpackedPackage(const QString& folder);
    ~KtUnpackedPackage();
    KtUnpackedPackage(const KtUnpackedPackage&) = delete;
    KtUnpackedPackage& operator=(const KtUnpackedPackage&) = delete;

    // Unpacks and checks package; fails with the cause, as a sentence part ("it holds no
    // Board.xml"), the folder then deleted.
    Status unpack(const QString& package, int maxPages);

    QString folder() const { return m_folder; }
    // What its Board.xml lists (after a successful unpack).
    const KtReadBoardFile& board() const { return m_board; }
    // The page ids in document order.
    QStringList pageIds() const { return m_pageIds; }
    // The folder is no longer this object's to delete.
    void handOn() { m_handedOn = true; }

    // The page ids of a Board.xml in document order: the groups' pages when it has groups, else
    // its page list without empty entries.
    static QStringList pageIdsOf(const KtReadBoardFile& board);

private:
    Status check(int maxPages);

    QString m_folder;
    KtReadBoardFile m_board;
    QStringList m_pageIds;
    bool m_handedOn = false;
};
