#pragma once
// Undo step of a page added in the page navigator: undo takes the page row out and Board.xml
// forgets the page; redo brings the row back with a fresh thumbnail and records the page again.

#include "ktpagenavigationwidget/KtPageRecords.h"

#include "canvas/IAction.h"

#include <QList>

class IApplication;

class KtAddPageAction : public IAction
{
public:
    KtAddPageAction(IApplication* app, const KtPageRecord& page);

    void redo() override;
    void undo() override;

private:
    IApplication* m_pApp;
    QList<KtPageRecord> m_pages;
};
