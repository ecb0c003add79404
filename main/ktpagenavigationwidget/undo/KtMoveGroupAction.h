#pragma once
// Undo step of a group moved in the page navigator: the navigator rebuilds the group with its pages
// at the position of the record before the move (undo) or after it (redo) and writes it.

#include "ktpagenavigationwidget/KtPageRecords.h"

#include "canvas/IAction.h"

class IApplication;

class KtMoveGroupAction : public IAction
{
public:
    KtMoveGroupAction(IApplication* app, const KtGroupRecord& before, const KtGroupRecord& after);

    void redo() override;
    void undo() override;

private:
    void moveTo(const KtGroupRecord& target);

    IApplication* m_pApp;
    KtGroupRecord m_before;
    KtGroupRecord m_after;
};
