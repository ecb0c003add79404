#include "document/KtPagePrebuild.h"

#include "document/KtReadSlideFile.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QThread>

namespace {

// The slide file's tag of an ink stroke's record.
const QString kInkTag = QStringLiteral("Ink");

bool readFile(const QString& slidesFolder, const QString& id, KtPagePrebuild::Page& page)
{
    KtReadSlideFile reader(slidesFolder);
    if (!reader.onReadFileCount(id, QString()))
        return false;
    page.read = true;
    reader.getBackground(page.fillType, page.fillValue);
    reader.getElements(page.records, page.tags);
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

KtPagePrebuild::KtPagePrebuild(const Board* board, const QString& slidesFolder, const QStringList& ids)
    : m_board(board)
    , m_slidesFolder(slidesFolder)
    , m_ids(ids)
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
    if (!readFile(m_slidesFolder, m_ids.front(), page)) {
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
        const QString id = m_ids[i];
        m_pool.start([this, id, page, done] {
            readFile(m_slidesFolder, id, *page);
            page->strokesOnFirstUse = true;
            done->set_value();
        });
    }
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
