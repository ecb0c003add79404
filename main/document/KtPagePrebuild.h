#pragma once
// Reads the slide files of a lesson's pages on worker threads while the GUI thread puts the pages
// together, and builds the first page's ink strokes there, shared among all the workers: the
// teacher waits for that page alone. The other pages are read in the order given; their strokes
// wait for the page's first use. Used from the GUI thread; the
// workers touch only the files and the elements they make, which are in no scene until the GUI
// thread takes them.

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVector>

#include <atomic>
#include <future>
#include <memory>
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
    // this object).
    KtPagePrebuild(const Board* board, const QString& slidesFolder, const QStringList& ids);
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

    const Board* m_board;
    QString m_slidesFolder;
    QStringList m_ids;
    std::vector<std::unique_ptr<Page>> m_pages;
    std::vector<std::unique_ptr<std::promise<void>>> m_promises;
    std::vector<std::future<void>> m_done;
    std::atomic<int> m_firstPageShares{0};
    // Last: destroyed first, it waits for the workers while everything they use is still there.
    QThreadPool m_pool;
};
