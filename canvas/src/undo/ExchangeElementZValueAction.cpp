#include "canvas/ExchangeElementZValueAction.h"

#include "common/CanvasNotBuiltYet.h"

struct ExchangeElementZValueAction::Private
{
    IElement* a = nullptr;
    IElement* b = nullptr;
    double zA = 0;
    double zB = 0;
    IElementFrame* frame = nullptr;
};

ExchangeElementZValueAction::ExchangeElementZValueAction(IElement* a, IElement* b, double zA, double zB,
                                                         IElementFrame* frame)
    : d(std::make_unique<Private>(Private{a, b, zA, zB, frame}))
{
}

ExchangeElementZValueAction::~ExchangeElementZValueAction() = default;

void ExchangeElementZValueAction::redo() { notBuiltYet(Q_FUNC_INFO); }
void ExchangeElementZValueAction::undo() { notBuiltYet(Q_FUNC_INFO); }
