#include "canvas/AddAction.h"

#include "undo/SlideItemSet.h"

// The items were added before the step was made: they start on the slide.
struct AddAction::Private
{
    Private(Slide* slide, const QSet<QGraphicsItem*>& set)
        : items(slide, set, true)
    {
    }
    SlideItemSet items;
};

AddAction::AddAction(Slide* slide, QGraphicsItem* item)
    : AddAction(slide, QSet<QGraphicsItem*>{item})
{
}

AddAction::AddAction(Slide* slide, const QSet<QGraphicsItem*>& items)
    : d(std::make_unique<Private>(slide, items))
{
}

AddAction::~AddAction() = default;

void AddAction::redo()
{
    d->items.putOnSlide();
}

void AddAction::undo()
{
    d->items.takeOffSlide();
}
