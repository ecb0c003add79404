/*
 * Undo step for one line property of an element, either colour or width. Each constructor fills
 * one pair of optionals, with the old value from its caller and the new one read from the element,
 * which must already be changed. apply finds out from the filled pair which property to write.
 */
#include "canvas/ChangeElementLineStyleAction.h"

#include "canvas/ElementStyle.h"
#include "undo/LiveFrame.h"

#include <optional>

struct ChangeElementLineStyleAction::Private
{
    IElement* element = nullptr;
    LiveFrame frame;
    // One pair of the two, by constructor: the value before the change and the one after it.
    std::optional<QColor> previousColor;
    std::optional<QColor> color;
    std::optional<int> previousWidth;
    std::optional<int> width;

    // The engaged previous value selects the branch. For a width changed from 2 to 5,
    // previousWidth is 2 and width is 5, so apply(true) writes 2 and apply(false) writes 5. If the
    // element had no such property when the step was made, value_or falls back to the old value.
    void apply(bool before)
    {
        if (previousColor)
            ElementStyle::setLineColor(element, before ? *previousColor : color.value_or(*previousColor));
        else if (previousWidth)
            ElementStyle::setLineWidth(element, before ? *previousWidth : width.value_or(*previousWidth));
        frame.refresh(element);
    }
};

// The braces fill Private by position, so their order must follow the order of its fields.
ChangeElementLineStyleAction::ChangeElementLineStyleAction(IElement* element, const QColor& previousColor,
                                                           IElementFrame* frame)
    : d(std::make_unique<Private>(
        Private{element, LiveFrame(frame), previousColor, ElementStyle::lineColor(element), std::nullopt, std::nullopt}))
{
}

ChangeElementLineStyleAction::ChangeElementLineStyleAction(IElement* element, int previousWidth, IElementFrame* frame)
    : d(std::make_unique<Private>(
        Private{element, LiveFrame(frame), std::nullopt, std::nullopt, previousWidth, ElementStyle::lineWidth(element)}))
{
}

ChangeElementLineStyleAction::~ChangeElementLineStyleAction() = default;

void ChangeElementLineStyleAction::redo()
{
    d->apply(false);
    emit propertyChanged(d->element);
}

void ChangeElementLineStyleAction::undo()
{
    d->apply(true);
    emit propertyChanged(d->element);
}
