#pragma once
// Undo step of a page moved in the page navigator: the navigator puts the page back at the group
// and position of the record before the move (undo) or after it (redo) and writes the order.

#include "ktpagenavigationwidget/KtPageRecords.h"

#include "canvas/IAction.h"

class IApplication;

class KtMovePageAction : public IAction
{
public:
    KtMovePageAction(IApplication* app, const KtPageRecord& before, const KtPageRecord& after);

    void redo() override;
    void undo() override;

private:
    void moveTo(const KtPageRecord& target);

    IApplication* m_pApp;
    KtPageRecord m_before;
    KtPageRecord m_after;
};
