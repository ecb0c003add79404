#pragma once
// Undo step of a group added in the page navigator. The first grouping of a document makes two
// groups at once (the pages go into the first, the second starts empty): its undo returns the
// pages to the ungrouped list, its redo groups them again. The navigator writes Board.xml itself.

#include "canvas/IAction.h"

#include <QStringList>

class IApplication;

class KtAddGroupAction : public IAction
{
public:
    KtAddGroupAction(IApplication* app, const QString& groupId, const QString& groupName, int index);
    // The first grouping of a document.
    KtAddGroupAction(IApplication* app, const QString& groupId, const QString& groupName,
                     const QString& groupId2, const QString& groupName2);

    void redo() override;
    void undo() override;

private:
    bool isFirstGrouping() const { return m_groupIds.size() == 2; }

    IApplication* m_pApp;
    QStringList m_groupIds;
    QStringList m_groupNames;
    int m_nIndex;
};
