/*
 * Replays an added page from its stored record: undo removes the row and the file entry, redo
 * restores them. Without a navigator or board neither does anything.
 */
#include "ktpagenavigationwidget/undo/KtAddPageAction.h"

#include "ktpagenavigationwidget/undo/PageReplay.h"

KtAddPageAction::KtAddPageAction(IApplication* app, const KtPageRecord& page)
    : m_pApp(app)
    , m_pages{page}
{
}

void KtAddPageAction::redo()
{
    PageReplay replay(m_pApp);
    if (!replay.ready(true))
        return;
    for (const KtPageRecord& page : m_pages)
        replay.restorePage(page);
}

void KtAddPageAction::undo()
{
    PageReplay replay(m_pApp);
    if (!replay.ready(true))
        return;
    for (const KtPageRecord& page : m_pages)
        replay.removePage(page);
}
