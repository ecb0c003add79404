/*
 * Undo step for a fill's opacity. It keeps the alpha before the change, given by the caller, and
 * the one after it, read from the element at construction, and writes one of them back through
 * apply.
 */
#include "canvas/ChangeElementTransparencyAction.h"

#include "canvas/ElementStyle.h"
#include "undo/LiveFrame.h"

struct ChangeElementTransparencyAction::Private
{
    IElement* element = nullptr;
    LiveFrame frame;
    int previousAlpha = 255;
    int alpha = 255;

    void apply(int value)
    {
        ElementStyle::setFillAlpha(element, value);
        frame.refresh(element);
    }
};

// The element must already show the new alpha. If it has no solid or gradient fill, both values
// equal previousAlpha, and setFillAlpha leaves such an element as it is.
ChangeElementTransparencyAction::ChangeElementTransparencyAction(IElement* element, int previousAlpha,
                                                                 IElementFrame* frame)
    : d(std::make_unique<Private>(Private{element, LiveFrame(frame), previousAlpha,
                                          ElementStyle::fillAlpha(element).value_or(previousAlpha)}))
{
}

ChangeElementTransparencyAction::~ChangeElementTransparencyAction() = default;

void ChangeElementTransparencyAction::redo()
{
    d->apply(d->alpha);
    emit propertyChanged(d->element);
}

void ChangeElementTransparencyAction::undo()
{
    d->apply(d->previousAlpha);
    emit propertyChanged(d->element);
}
