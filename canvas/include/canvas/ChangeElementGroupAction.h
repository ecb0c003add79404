#pragma once
// Undo step of grouping: undo dissolves the group (members back on the slide, the group removed
// silently) and emits sgUnGroupItem; redo groups again and emits sgGroupItem.

#include "canvas/CanvasGlobal.h"
#include "canvas/ElementGroupingAction.h"

#include <memory>

class FrameInternalItemGroup;
class IElementFrame;
class Slide;

class CANVAS_EXPORT ChangeElementGroupAction : public ElementGroupingAction
{
    Q_OBJECT

public:
    ChangeElementGroupAction(GroupElement* group, FrameInternalItemGroup* frameGroup, Slide* slide,
                             IElementFrame* frame);
    ~ChangeElementGroupAction() override;

    void redo() override;
    void undo() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
