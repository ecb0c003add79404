#include "canvas/ChangeElementGroupAction.h"

#include "common/CanvasNotBuiltYet.h"

struct ChangeElementGroupAction::Private
{
    GroupElement* group = nullptr;
    FrameInternalItemGroup* frameGroup = nullptr;
    Slide* slide = nullptr;
    IElementFrame* frame = nullptr;
};

ChangeElementGroupAction::ChangeElementGroupAction(GroupElement* group, FrameInternalItemGroup* frameGroup,
                                                   Slide* slide, IElementFrame* frame)
    : d(std::make_unique<Private>(Private{group, frameGroup, slide, frame}))
{
}

ChangeElementGroupAction::~ChangeElementGroupAction() = default;

void ChangeElementGroupAction::redo() { notBuiltYet(Q_FUNC_INFO); }
void ChangeElementGroupAction::undo() { notBuiltYet(Q_FUNC_INFO); }
