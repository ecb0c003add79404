/*
 * Keeps one record of the group from before the move and one from after it. Both directions go
 * through undoMoveGroup(), so a redo differs only in the record it passes.
 */
#include "ktpagenavigationwidget/undo/KtMoveGroupAction.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/undo/PageReplay.h"

KtMoveGroupAction::KtMoveGroupAction(IApplication* app, const KtGroupRecord& before, const KtGroupRecord& after)
    : m_pApp(app)
    , m_before(before)
    , m_after(after)
{
}

void KtMoveGroupAction::moveTo(const KtGroupRecord& target)
{
    PageReplay replay(m_pApp);
    if (replay.ready(false))
        replay.navigator()->undoMoveGroup(target);
}

void KtMoveGroupAction::redo()
{
    moveTo(m_after);
}

void KtMoveGroupAction::undo()
{
    moveTo(m_before);
}
