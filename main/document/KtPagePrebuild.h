#pragma once
// Reads the slide files of a lesson's pages on worker threads while the GUI thread puts the pages
// together, and builds the first page's ink strokes there, shared among all the workers: the
// teacher waits for that page alone. The other pages are read in the order given; their strokes
// wait for the page's first use. Used from the GUI thread; the
// workers touch only the files and the elements they make, which are in no scene until the GUI
// thread takes them.
//
// Each page's read stops at the elements a page holds, and at what the document may still take
// in after the pages before it: a page read ahead of those before it is read up to the most it
// may get, and whoever puts the pages together in their order keeps of each what is left of the
// document's elements (KtReadSlideFile::keepFirstElements), which is then the same whatever the
// order the workers ran in.

#include "document/KtDocumentConstants.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVector>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

class Board;
class IElement;

class KtPagePrebuild
{
public:
    // What a page's slide file holds, read ahead.
    struct Page
    {
        // False when the file is missing or cannot be read.
        bool read = false;
        QString fillType;
        QString fillValue;
        QStringList records;
        QStringList tags;
        // The element records read (group marks not counted), and whether the file held more.
        int elements = 0;
        bool elementsLeftOut = false;
        QRectF authoredRect;
        // The page's strokes are left as records to be built when it is first shown or read: only
        // the first page's are built ahead, so that opening a long lesson makes no items for pages
        // that may never be turned to.
        bool strokesOnFirstUse = false;
        // Aligned with records: the ink strokes built ahead (those without a texture), null for every
        // other record. Owned here; whoever puts one on a page takes it and leaves null behind.
        QVector<IElement*> ink;
    };

    // Starts the workers on the pages ids of slidesFolder. board reads the records (it must outlive
    // this object). A page takes at most pageElements records, all of them together at most
    // documentElements.
    KtPagePrebuild(const Board* board, const QString& slidesFolder, const QStringList& ids,
                   int pageElements = KtDocument::kMaxPageElements,
                   int documentElements = KtDocument::kMaxDocumentElements);
    // Waits for the workers; deletes the strokes nobody took.
    ~KtPagePrebuild();
    KtPagePrebuild(const KtPagePrebuild&) = delete;
    KtPagePrebuild& operator=(const KtPagePrebuild&) = delete;

    // The page of that id once its worker is done (waits for it); null for an id not given.
    Page* page(const QString& id);

private:
    void buildFirstPage();
    void buildFirstPageShare(int share, int shares, int records);
    void firstPageDone();
    // The most page i may get: the page limit, and what the pages before it read leave.
    int limitOf(int i);
    void readPage(int i);

    const Board* m_board;
    QString m_slidesFolder;
    QStringList m_ids;
    std::vector<std::unique_ptr<Page>> m_pages;
    std::vector<std::unique_ptr<std::promise<void>>> m_promises;
    std::vector<std::future<void>> m_done;
    std::atomic<int> m_firstPageShares{0};
    const int m_pageElements;
    const int m_documentElements;
    std::mutex m_countsMutex;
    QVector<int> m_counts;   // the records each page read, -1 until it is read
    // Last: destroyed first, it waits for the workers while everything they use is still there.
    QThreadPool m_pool;
};
