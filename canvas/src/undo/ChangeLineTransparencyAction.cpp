#include "canvas/ChangeLineTransparencyAction.h"

#include "common/CanvasNotBuiltYet.h"

struct ChangeLineTransparencyAction::Private
{
    IElement* element = nullptr;
    int previousAlpha = 255;
    IElementFrame* frame = nullptr;
};

ChangeLineTransparencyAction::ChangeLineTransparencyAction(IElement* element, int previousAlpha, IElementFrame* frame)
    : d(std::make_unique<Private>(Private{element, previousAlpha, frame}))
{
}

ChangeLineTransparencyAction::~ChangeLineTransparencyAction() = default;

void ChangeLineTransparencyAction::redo() { notBuiltYet(Q_FUNC_INFO); }
void ChangeLineTransparencyAction::undo() { notBuiltYet(Q_FUNC_INFO); }
