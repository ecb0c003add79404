/*
 * Undo step for grouping elements, made once the group holds its members. Redo rebuilds the group
 * and undo dissolves it, both through the base class with the member list stored here.
 */
#include "canvas/ChangeElementGroupAction.h"

#include "canvas/GroupElement.h"

struct ChangeElementGroupAction::Private
{
    GroupElement* group = nullptr;
    // The members as the grouping left them, in their order.
    QList<QGraphicsItem*> members;
    // A dissolved group has no children to ask, so the list above must be taken at construction; a
    // null group gives an empty list, and regroup and dissolve then return at once.
    FrameInternalItemGroup* frameGroup = nullptr;
    Slide* slide = nullptr;
    IElementFrame* frame = nullptr;
};

ChangeElementGroupAction::ChangeElementGroupAction(GroupElement* group, FrameInternalItemGroup* frameGroup,
                                                   Slide* slide, IElementFrame* frame)
    : d(std::make_unique<Private>(
        Private{group, group ? group->childItems() : QList<QGraphicsItem*>(), frameGroup, slide, frame}))
{
}

ChangeElementGroupAction::~ChangeElementGroupAction() = default;

void ChangeElementGroupAction::redo()
{
    regroup(d->group, d->members, d->slide, d->frame);
}

void ChangeElementGroupAction::undo()
{
    dissolve(d->group, d->members, d->slide, d->frame);
}
