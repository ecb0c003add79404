#pragma once
// Undo step of a change of a figure's line colour alpha.

#include "canvas/CanvasGlobal.h"
#include "canvas/ElementAction.h"

#include <memory>

class IElementFrame;

class CANVAS_EXPORT ChangeLineTransparencyAction : public ElementAction
{
    Q_OBJECT

public:
    ChangeLineTransparencyAction(IElement* element, int previousAlpha, IElementFrame* frame);
    ~ChangeLineTransparencyAction() override;

    void redo() override;
    void undo() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
