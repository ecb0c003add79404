#pragma once
// Undo step of groups deleted in the page navigator, with the page the navigator added by itself
// when no page was left. Undo takes that page out first, then adds each group again and brings its
// pages back with the thumbnails they had; redo deletes the groups again (the navigator writes
// Board.xml) and brings the replacement back.

#include "ktpagenavigationwidget/KtPageRecords.h"

#include "canvas/IAction.h"

#include <QList>

class IApplication;

class KtDeleteGroupAction : public IAction
{
public:
    // A replacement with an empty slide id means there is none.
    KtDeleteGroupAction(IApplication* app, const QList<KtGroupRecord>& groups,
                        const KtPageRecord& replacement = KtPageRecord());

    void redo() override;
    void undo() override;

private:
    bool hasReplacement() const { return !m_replacement.slideId.isEmpty(); }

    IApplication* m_pApp;
    QList<KtGroupRecord> m_groups;
    KtPageRecord m_replacement;
};
