#pragma once
// Undo step of ungrouping: undo groups the members again (the group back on the slide silently)
// and emits sgGroupItem; redo dissolves it and emits sgUnGroupItem.

#include "canvas/CanvasGlobal.h"
#include "canvas/ElementGroupingAction.h"

#include <memory>

class FrameInternalItemGroup;
class IElementFrame;
class Slide;

class CANVAS_EXPORT ChangeElementUngroupAction : public ElementGroupingAction
{
    Q_OBJECT

public:
    ChangeElementUngroupAction(GroupElement* group, QList<QGraphicsItem*> members,
                               FrameInternalItemGroup* frameGroup, Slide* slide, IElementFrame* frame);
    ~ChangeElementUngroupAction() override;

    void redo() override;
    void undo() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
