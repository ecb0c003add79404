#include "document/KtPagePrebuild.h"

#include "document/KtReadSlideFile.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QThread>

namespace {

// The slide file's tag of an ink stroke's record.
const QString kInkTag = QStringLiteral("Ink");

void readPage(const Board* board, const QString& slidesFolder, const QString& id, KtPagePrebuild::Page& page)
{
    KtReadSlideFile reader(slidesFolder);
    if (!reader.onReadFileCount(id, QString()))
        return;
    page.read = true;
    reader.getBackground(page.fillType, page.fillValue);
    reader.getElements(page.records, page.tags);
    page.authoredRect = reader.getBackgroundRect();
    page.ink.fill(nullptr, page.records.size());
    for (int i = 0; i < page.records.size() && i < page.tags.size(); ++i) {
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
    : m_ids(ids)
{
    // The GUI thread keeps a core of its own to put the pages together.
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
    for (int i = 0; i < ids.size(); ++i) {
        m_pages.push_back(std::make_unique<Page>());
        auto done = std::make_shared<std::promise<void>>();
        m_done.push_back(done->get_future());
        Page* page = m_pages.back().get();
        const QString id = ids[i];
        m_pool.start([board, slidesFolder, id, page, done] {
            readPage(board, slidesFolder, id, *page);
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
