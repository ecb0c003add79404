/*
 * Undoes and redoes the adding of groups through the navigator that PageReplay finds at each call.
 * The constructor used decides the path: one stored id leads to adding and deleting a single
 * group, two lead to the calls for a first grouping.
 */
#include "ktpagenavigationwidget/undo/KtAddGroupAction.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/undo/PageReplay.h"

KtAddGroupAction::KtAddGroupAction(IApplication* app, const QString& groupId, const QString& groupName, int index)
    : m_pApp(app)
    , m_groupIds{groupId}
    , m_groupNames{groupName}
    , m_nIndex(index)
{
}

// Two ids make isFirstGrouping() true. m_nIndex is not read on that path, so 0 only fills it.
KtAddGroupAction::KtAddGroupAction(IApplication* app, const QString& groupId, const QString& groupName,
                                   const QString& groupId2, const QString& groupName2)
    : m_pApp(app)
    , m_groupIds{groupId, groupId2}
    , m_groupNames{groupName, groupName2}
    , m_nIndex(0)
{
}

void KtAddGroupAction::redo()
{
    PageReplay replay(m_pApp);
    if (!replay.ready(false))
        return;
    if (isFirstGrouping())
        replay.navigator()->redoFirstAddGroup(m_groupIds, m_groupNames);
    else
        replay.navigator()->addGroup(m_groupIds.value(0), m_groupNames.value(0), m_nIndex);
}

void KtAddGroupAction::undo()
{
    PageReplay replay(m_pApp);
    if (!replay.ready(false))
        return;
    if (isFirstGrouping())
        replay.navigator()->undoFirstAddGroup();
    else
        replay.navigator()->deleteGroup(m_groupIds.value(0));
}
