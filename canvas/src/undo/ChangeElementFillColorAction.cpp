/*
 * Undo step for a changed fill, solid or gradient. It is made after the change: the caller
 * supplies the old fill and the constructor reads the new one from the element. Redo and undo both
 * go through Private::apply, which writes one of the two fills, refreshes the frame and leaves the
 * signal to the caller.
 */
#include "canvas/ChangeElementFillColorAction.h"

#include "canvas/ElementStyle.h"
#include "undo/LiveFrame.h"

struct ChangeElementFillColorAction::Private
{
    // Plain pointer, not owned: the element has to outlive this step.
    IElement* element = nullptr;
    LiveFrame frame;
    ElementStyle::Fill previous;
    ElementStyle::Fill current;

    // An element that reports no fill gets the old fill as its current one, so redo and undo then
    // carry the same value.
    Private(IElement* e, IElementFrame* f, const ElementStyle::Fill& before)
        : element(e)
        , frame(f)
        , previous(before)
        , current(ElementStyle::fill(e).value_or(before))
    {
    }
    void apply(const ElementStyle::Fill& fill)
    {
        ElementStyle::setFill(element, fill);
        frame.refresh(element);
    }
};

ChangeElementFillColorAction::ChangeElementFillColorAction(IElement* element, int fillType, const QColor& previous,
                                                           IElementFrame* frame)
{
    // Just the fields of the solid case are filled in. ElementStyle::setFill looks at the type
    // first and ignores the gradient fields, so undoing red to a gradient sets the solid red
    // alone.
    ElementStyle::Fill before;
    before.type = fillType;
    before.solid = previous;
    d = std::make_unique<Private>(element, frame, before);
}

ChangeElementFillColorAction::ChangeElementFillColorAction(IElement* element, int fillType, const QColor& c1,
                                                           const QColor& c2, Qt::BrushStyle style,
                                                           IElementFrame* frame)
{
    ElementStyle::Fill before;
    before.type = fillType;
    before.color1 = c1;
    before.color2 = c2;
    before.style = style;
    d = std::make_unique<Private>(element, frame, before);
}

ChangeElementFillColorAction::~ChangeElementFillColorAction() = default;

void ChangeElementFillColorAction::redo()
{
    d->apply(d->current);
    emit propertyChanged(d->element);
}

void ChangeElementFillColorAction::undo()
{
    d->apply(d->previous);
    emit propertyChanged(d->element);
}
