/*
 * Undo step for ungrouping, the mirror image of the grouping step: redo dissolves the group and
 * undo regroups it, using the same two base class methods.
 */
#include "canvas/ChangeElementUngroupAction.h"

struct ChangeElementUngroupAction::Private
{
    GroupElement* group = nullptr;
    // Supplied by the caller, since a dissolved group no longer has these items as children;
    // regroup adds them back in this order.
    QList<QGraphicsItem*> members;
    FrameInternalItemGroup* frameGroup = nullptr;
    Slide* slide = nullptr;
    IElementFrame* frame = nullptr;
};

ChangeElementUngroupAction::ChangeElementUngroupAction(GroupElement* group, QList<QGraphicsItem*> members,
                                                       FrameInternalItemGroup* frameGroup, Slide* slide,
                                                       IElementFrame* frame)
    : d(std::make_unique<Private>(Private{group, std::move(members), frameGroup, slide, frame}))
{
}

ChangeElementUngroupAction::~ChangeElementUngroupAction() = default;

void ChangeElementUngroupAction::redo()
{
    dissolve(d->group, d->members, d->slide, d->frame);
}

void ChangeElementUngroupAction::undo()
{
    regroup(d->group, d->members, d->slide, d->frame);
}
