/*
 * Replays the deletion of groups in two mirrored sequences. Redo deletes the groups and then
 * restores the replacement page; undo removes the replacement and then rebuilds the groups. Both
 * return early without a navigator or board.
 */
#include "ktpagenavigationwidget/undo/KtDeleteGroupAction.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/undo/PageReplay.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

KtDeleteGroupAction::KtDeleteGroupAction(IApplication* app, const QList<KtGroupRecord>& groups,
                                         const KtPageRecord& replacement)
    : m_pApp(app)
    , m_groups(groups)
    , m_replacement(replacement)
{
}

void KtDeleteGroupAction::redo()
{
    PageReplay replay(m_pApp);
    if (!replay.ready(true))
        return;
    for (const KtGroupRecord& group : m_groups)
        replay.navigator()->deleteGroup(group.groupId);
    if (hasReplacement())
        replay.restorePage(m_replacement);
}

void KtDeleteGroupAction::undo()
{
    PageReplay replay(m_pApp);
    if (!replay.ready(true))
        return;
    if (hasReplacement()) {
        replay.removePage(m_replacement);
        // A replacement that came with the end of grouping brought its own group into Board.xml,
        // which did not exist before the deletion.
        if (replay.navigator()->pageCount() == 0 && replay.navigator()->tree()->topLevelItemCount() == 0)
            replay.removeGroupRecord(m_replacement.groupId);
    }
    // Each group is added before its pages, whose records name it as their group.
    for (const KtGroupRecord& group : m_groups) {
        replay.navigator()->addGroup(group.groupId, group.groupName, group.index);
        // The slide ids set the count; value(i) gives an empty note or a null pixmap where a
        // parallel list is shorter. i becomes the page's index, so the first two pages return at 0
        // and 1.
        for (int i = 0; i < group.slideIds.size(); ++i) {
            const KtPageRecord page{group.groupId, group.slideIds[i], group.notes.value(i), i};
            replay.restorePage(page, group.thumbnails.value(i).toImage());
        }
    }
}
