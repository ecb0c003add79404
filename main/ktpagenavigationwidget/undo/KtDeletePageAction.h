#pragma once
// Undo step of pages deleted in the page navigator, with the page the navigator added by itself
// when the deletion left the document without one. Undo takes that page out first, then brings
// the deleted pages back in their order, each with a fresh thumbnail; redo deletes them again and
// brings the replacement back.

#include "ktpagenavigationwidget/KtPageRecords.h"

#include "canvas/IAction.h"

#include <QList>

class IApplication;

class KtDeletePageAction : public IAction
{
public:
    // A replacement with an empty slide id means there is none.
    KtDeletePageAction(IApplication* app, const QList<KtPageRecord>& pages,
                       const KtPageRecord& replacement = KtPageRecord());

    void redo() override;
    void undo() override;

private:
    bool hasReplacement() const { return !m_replacement.slideId.isEmpty(); }

    IApplication* m_pApp;
    QList<KtPageRecord> m_pages;
    KtPageRecord m_replacement;
};
