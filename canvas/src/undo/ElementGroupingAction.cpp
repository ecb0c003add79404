/*
 * Carries out grouping and ungrouping for the undo steps that derive from it. regroup and dissolve
 * follow the same order: release the selection, change the parents, select the result, then emit
 * the signal. Selection is touched just when a board is showing the slide, while the items change
 * either way.
 */
#include "canvas/ElementGroupingAction.h"

#include "canvas/Board.h"
#include "canvas/GroupElement.h"
#include "canvas/IElementFrame.h"
#include "canvas/Slide.h"

#include <QPointer>

namespace {

// The board showing slide, or null when the slide is not shown.
Board* shownBoard(Slide* slide)
{
    Board* board = slide ? slide->board() : nullptr;
    return board && board->scene() == slide ? board : nullptr;
}

// The frames let go of the selection before items change parents: a member held by the
// frame's item group would otherwise move with it.
void releaseSelection(Slide* slide)
{
    // The frame's own items are deselected first, then whatever the scene still has selected
    // outside the frame.
    if (Board* board = shownBoard(slide)) {
        if (IElementFrame* frame = board->elementFrame())
            board->setSelected(frame->eventSource(), false);
        board->setSelected(slide->selectedItems(), false);
    }
}

void selectShown(Slide* slide, const QList<QGraphicsItem*>& items)
{
    if (Board* board = shownBoard(slide))
        board->setSelected(items, true);
}

} // namespace

ElementGroupingAction::ElementGroupingAction(QObject* parent)
    : QObject(parent)
{
}

ElementGroupingAction::~ElementGroupingAction() = default;

void ElementGroupingAction::regroup(GroupElement* group, const QList<QGraphicsItem*>& members, Slide* slide,
                                    IElementFrame*)
{
    if (!group || !slide)
        return;
    releaseSelection(slide);
    // The group goes onto the slide before it takes its members. Members already inside it are
    // skipped, so running this on an intact group doesn't add them twice.
    slide->add(group, true);
    for (QGraphicsItem* member : members)
        if (member && member->parentItem() != group)
            group->addToGroup(member);
    selectShown(slide, {group});
    emit sgGroupItem(slide->getID(), group);
}

void ElementGroupingAction::dissolve(GroupElement* group, const QList<QGraphicsItem*>& members, Slide* slide,
                                     IElementFrame*)
{
    if (!group || !slide)
        return;
    releaseSelection(slide);
    // Items that have moved to another parent meanwhile are left there.
    for (QGraphicsItem* member : members)
        if (member && member->parentItem() == group)
            group->removeFromGroup(member);
    // A group that still holds children outside the list stays on the slide. The group is read
    // again below for its id, and a later regroup needs it, so it has to survive the removal.
    if (group->childItems().isEmpty())
        slide->remove(group, true);
    selectShown(slide, members);
    emit sgUnGroupItem(slide->getID(), group->id(), members);
}
