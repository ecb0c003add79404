#include "canvas/ChangeElementLineStyleAction.h"

#include "common/CanvasNotBuiltYet.h"

#include <optional>

struct ChangeElementLineStyleAction::Private
{
    IElement* element = nullptr;
    IElementFrame* frame = nullptr;
    // One of the two, by constructor.
    std::optional<QColor> previousColor;
    std::optional<int> previousWidth;
};

ChangeElementLineStyleAction::ChangeElementLineStyleAction(IElement* element, const QColor& previousColor,
                                                           IElementFrame* frame)
    : d(std::make_unique<Private>(Private{element, frame, previousColor, std::nullopt}))
{
}

ChangeElementLineStyleAction::ChangeElementLineStyleAction(IElement* element, int previousWidth, IElementFrame* frame)
    : d(std::make_unique<Private>(Private{element, frame, std::nullopt, previousWidth}))
{
}

ChangeElementLineStyleAction::~ChangeElementLineStyleAction() = default;

void ChangeElementLineStyleAction::redo() { notBuiltYet(Q_FUNC_INFO); }
void ChangeElementLineStyleAction::undo() { notBuiltYet(Q_FUNC_INFO); }
