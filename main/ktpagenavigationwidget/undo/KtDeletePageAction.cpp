/*
 * Replays deleted pages through PageReplay, keeping the replacement page and the deleted ones from
 * being present together. Without a navigator or board nothing is replayed.
 */
#include "ktpagenavigationwidget/undo/KtDeletePageAction.h"

#include "ktpagenavigationwidget/undo/PageReplay.h"

KtDeletePageAction::KtDeletePageAction(IApplication* app, const QList<KtPageRecord>& pages,
                                       const KtPageRecord& replacement)
    : m_pApp(app)
    , m_pages(pages)
    , m_replacement(replacement)
{
}

void KtDeletePageAction::redo()
{
    PageReplay replay(m_pApp);
    if (!replay.ready(true))
        return;
    for (const KtPageRecord& page : m_pages)
        replay.removePage(page);
    if (hasReplacement())
        replay.restorePage(m_replacement);
}

void KtDeletePageAction::undo()
{
    PageReplay replay(m_pApp);
    if (!replay.ready(true))
        return;
    if (hasReplacement())
        replay.removePage(m_replacement);
    // Stored order matters, as each page is recorded with the list of that moment: p2 at index 1
    // must be back before p3 at 2.
    for (const KtPageRecord& page : m_pages)
        replay.restorePage(page);
}
