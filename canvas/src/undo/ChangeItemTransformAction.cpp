#include "canvas/ChangeItemTransformAction.h"

#include "common/CanvasNotBuiltYet.h"

struct ChangeItemTransformAction::Private
{
    IElementFrame* frame = nullptr;
    FrameInternalItemGroup* frameGroup = nullptr;
    QSet<QGraphicsItem*> items;
    QMap<QGraphicsItem*, QTransform> before;
    QSize frameSize;
};

ChangeItemTransformAction::ChangeItemTransformAction(IElementFrame* frame, FrameInternalItemGroup* frameGroup,
                                                     QSet<QGraphicsItem*> items,
                                                     QMap<QGraphicsItem*, QTransform> before, QSize frameSize)
    : d(std::make_unique<Private>(Private{frame, frameGroup, std::move(items), std::move(before), frameSize}))
{
}

ChangeItemTransformAction::~ChangeItemTransformAction() = default;

void ChangeItemTransformAction::redo() { notBuiltYet(Q_FUNC_INFO); }
void ChangeItemTransformAction::undo() { notBuiltYet(Q_FUNC_INFO); }
