#include "document/KtPagePrebuild.h"

#include "document/KtReadSlideFile.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QThread>

namespace {

// The slide file's tag of an ink stroke's record.
const QString kInkTag = QStringLiteral("Ink");

bool readFile(const QString& slidesFolder, const QString& id, int limit, KtPagePrebuild::Page& page)
{
    KtReadSlideFile reader(slidesFolder);
    reader.setElementLimit(limit);
    if (!reader.onReadFileCount(id, QString()))
        return false;
    page.read = true;
    reader.getBackground(page.fillType, page.fillValue);
    reader.getElements(page.records, page.tags);
    page.elements = reader.content().elementCount;
    page.elementsLeftOut = reader.content().elementsLeftOut;
    page.authoredRect = reader.getBackgroundRect();
    page.ink.fill(nullptr, page.records.size());
    return true;
}

// Builds the ink strokes among the records from..to-1 of a page that was read.
void buildInk(const Board* board, KtPagePrebuild::Page& page, int from, int to)
{
    for (int i = from; i < to && i < page.tags.size(); ++i) {
        if (page.tags[i] != kInkTag)
            continue;
        IElement* ink = board->fromJson(page.records[i], Q_CANVAS_ENUM::ElementType_Ink, QString());
        // A texture's file is found by the GUI thread among the lesson's resources: such a
        // stroke is built there.
        if (ink && !ink->property(IElement::Property_InkTextureId).toString().isEmpty()) {
            delete ink;
            ink = nullptr;
        }
        page.ink[i] = ink;
    }
}

} // namespace

KtPagePrebuild::KtPagePrebuild(const Board* board, const QString& slidesFolder, const QStringList& ids,
                               int pageElements, int documentElements)
    : m_board(board)
    , m_slidesFolder(slidesFolder)
    , m_ids(ids)
    , m_pageElements(pageElements)
    , m_documentElements(documentElements)
    , m_counts(ids.size(), -1)
{
    // The GUI thread keeps a core of its own to put the pages together.
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
    for (int i = 0; i < ids.size(); ++i) {
        m_pages.push_back(std::make_unique<Page>());
        m_promises.push_back(std::make_unique<std::promise<void>>());
        m_done.push_back(m_promises.back()->get_future());
    }
    if (!ids.isEmpty())
        m_pool.start([this] { buildFirstPage(); });
}

void KtPagePrebuild::buildFirstPage()
{
    // The teacher waits for the first page alone: every worker builds a share of its strokes,
    // and the other pages start once it is done.
    Page& page = *m_pages.front();
    readPage(0);
    if (!page.read) {
        firstPageDone();
        return;
    }
    const int records = page.records.size();
    const int shares = qMax(1, qMin(m_pool.maxThreadCount(), records));
    m_firstPageShares = shares;
    for (int share = 1; share < shares; ++share)
        m_pool.start([this, share, shares, records] { buildFirstPageShare(share, shares, records); });
    buildFirstPageShare(0, shares, records);
}

void KtPagePrebuild::buildFirstPageShare(int share, int shares, int records)
{
    buildInk(m_board, *m_pages.front(), records * share / shares, records * (share + 1) / shares);
    if (--m_firstPageShares == 0)
        firstPageDone();
}

void KtPagePrebuild::firstPageDone()
{
    m_promises.front()->set_value();
    // The rest in the order given, so that the pages come as the list shows them.
    for (int i = 1; i < m_ids.size(); ++i) {
        Page* page = m_pages[size_t(i)].get();
        std::promise<void>* done = m_promises[size_t(i)].get();
        m_pool.start([this, i, page, done] {
            readPage(i);
            page->strokesOnFirstUse = true;
            done->set_value();
        });
    }
}

int KtPagePrebuild::limitOf(int i)
{
    // The pages before i together read at least what those read by now did: page i can get no
    // more than the document's elements less theirs.
    const std::lock_guard<std::mutex> lock(m_countsMutex);
    qint64 before = 0;
    for (int j = 0; j < i; ++j)
        before += qMax(0, m_counts[j]);
    return int(qBound<qint64>(0, m_documentElements - before, m_pageElements));
}

void KtPagePrebuild::readPage(int i)
{
    Page& page = *m_pages[size_t(i)];
    readFile(m_slidesFolder, m_ids[i], limitOf(i), page);
    const std::lock_guard<std::mutex> lock(m_countsMutex);
    m_counts[i] = page.elements;
}

KtPagePrebuild::~KtPagePrebuild()
{
    m_pool.waitForDone();
    for (const std::unique_ptr<Page>& page : m_pages)
        qDeleteAll(page->ink);
}

KtPagePrebuild::Page* KtPagePrebuild::page(const QString& id)
{
    const int i = m_ids.indexOf(id);
    if (i < 0)
        return nullptr;
    m_done[size_t(i)].wait();
    return m_pages[size_t(i)].get();
}
