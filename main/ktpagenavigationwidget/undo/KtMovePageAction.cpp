/*
 * Keeps one record of the page from before the move and one from after it. Both directions go
 * through undoMovePage(), so a redo differs only in the record it passes.
 */
#include "ktpagenavigationwidget/undo/KtMovePageAction.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/undo/PageReplay.h"

KtMovePageAction::KtMovePageAction(IApplication* app, const KtPageRecord& before, const KtPageRecord& after)
    : m_pApp(app)
    , m_before(before)
    , m_after(after)
{
}

void KtMovePageAction::moveTo(const KtPageRecord& target)
{
    PageReplay replay(m_pApp);
    if (replay.ready(false))
        replay.navigator()->undoMovePage(target);
}

void KtMovePageAction::redo()
{
    moveTo(m_after);
}

void KtMovePageAction::undo()
{
    moveTo(m_before);
}
