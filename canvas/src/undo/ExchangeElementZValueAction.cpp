/*
 * Switches two elements between their z values from before and after a swap, then refits the frame
 * if it still exists. Both directions use the same routine and announce the pair afterwards.
 */
#include "canvas/ExchangeElementZValueAction.h"

#include "canvas/IElement.h"
#include "canvas/IElementFrame.h"
#include "undo/LiveFrame.h"

struct ExchangeElementZValueAction::Private
{
    IElement* a = nullptr;
    IElement* b = nullptr;
    // Before the swap, and after it (what the two show when the action is made).
    double zA = 0;
    double zB = 0;
    // Read from the items when the action is made; an element without an item gets the other's old
    // value. With zA 1 and zB 5, swappedA falls back to 5 and swappedB to 1.
    double swappedA = 0;
    double swappedB = 0;
    LiveFrame frame;

    void apply(double valueA, double valueB)
    {
        // IElement::setZValue sets the item's z too.
        if (a)
            a->setZValue(valueA);
        if (b)
            b->setZValue(valueB);
        if (IElementFrame* f = frame.get())
            f->updateFrame();
    }
};

namespace {

double currentZ(IElement* e, double fallback)
{
    const QGraphicsItem* item = e ? e->graphicsItem() : nullptr;
    return item ? item->zValue() : fallback;
}

} // namespace

ExchangeElementZValueAction::ExchangeElementZValueAction(IElement* a, IElement* b, double zA, double zB,
                                                         IElementFrame* frame)
    : d(std::make_unique<Private>(Private{a, b, zA, zB, currentZ(a, zB), currentZ(b, zA), LiveFrame(frame)}))
{
}

ExchangeElementZValueAction::~ExchangeElementZValueAction() = default;

void ExchangeElementZValueAction::redo()
{
    d->apply(d->swappedA, d->swappedB);
    emit propertyChanged(d->a, d->b);
}

void ExchangeElementZValueAction::undo()
{
    d->apply(d->zA, d->zB);
    emit propertyChanged(d->a, d->b);
}
