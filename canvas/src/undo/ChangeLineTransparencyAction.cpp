/*
 * Undo step for the opacity of a line. It stores two alpha values and no colour, so apply takes
 * the element's present line colour and replaces its alpha alone.
 */
#include "canvas/ChangeLineTransparencyAction.h"

#include "canvas/ElementStyle.h"
#include "undo/LiveFrame.h"

struct ChangeLineTransparencyAction::Private
{
    IElement* element = nullptr;
    LiveFrame frame;
    int previousAlpha = 255;
    int alpha = 255;

    // Reading the colour anew keeps its red, green and blue parts as they are now. An element
    // without a line colour is left before any write or refresh.
    void apply(int value)
    {
        std::optional<QColor> color = ElementStyle::lineColor(element);
        if (!color)
            return;
        color->setAlpha(value);
        ElementStyle::setLineColor(element, *color);
        frame.refresh(element);
    }
};

ChangeLineTransparencyAction::ChangeLineTransparencyAction(IElement* element, int previousAlpha, IElementFrame* frame)
    : d(std::make_unique<Private>(Private{element, LiveFrame(frame), previousAlpha, previousAlpha}))
{
    // alpha starts as previousAlpha and keeps that value if the element has no line colour.
    if (const std::optional<QColor> color = ElementStyle::lineColor(element))
        d->alpha = color->alpha();
}

ChangeLineTransparencyAction::~ChangeLineTransparencyAction() = default;

void ChangeLineTransparencyAction::redo()
{
    d->apply(d->alpha);
    emit propertyChanged(d->element);
}

void ChangeLineTransparencyAction::undo()
{
    d->apply(d->previousAlpha);
    emit propertyChanged(d->element);
}
