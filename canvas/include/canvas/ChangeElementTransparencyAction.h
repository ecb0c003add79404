#pragma once
// Undo step of a change of the fill alpha (the solid colour or both gradient colours).

#include "canvas/CanvasGlobal.h"
#include "canvas/ElementAction.h"

#include <memory>

class IElementFrame;

class CANVAS_EXPORT ChangeElementTransparencyAction : public ElementAction
{
    Q_OBJECT

public:
    ChangeElementTransparencyAction(IElement* element, int previousAlpha, IElementFrame* frame);
    ~ChangeElementTransparencyAction() override;

    void redo() override;
    void undo() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
