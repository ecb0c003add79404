#include "canvas/ChangeElementTransparencyAction.h"

#include "common/CanvasNotBuiltYet.h"

struct ChangeElementTransparencyAction::Private
{
    IElement* element = nullptr;
    int previousAlpha = 255;
    IElementFrame* frame = nullptr;
};

ChangeElementTransparencyAction::ChangeElementTransparencyAction(IElement* element, int previousAlpha,
                                                                 IElementFrame* frame)
    : d(std::make_unique<Private>(Private{element, previousAlpha, frame}))
{
}

ChangeElementTransparencyAction::~ChangeElementTransparencyAction() = default;

void ChangeElementTransparencyAction::redo() { notBuiltYet(Q_FUNC_INFO); }
void ChangeElementTransparencyAction::undo() { notBuiltYet(Q_FUNC_INFO); }
