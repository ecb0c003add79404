#include "canvas/RemoveAction.h"

#include "undo/SlideItemSet.h"

// The items were removed before the step was made: they start off the slide.
struct RemoveAction::Private
{
    Private(Slide* slide, const QSet<QGraphicsItem*>& set)
        : items(slide, set, false)
    {
    }
    SlideItemSet items;
};

RemoveAction::RemoveAction(Slide* slide, const QSet<QGraphicsItem*>& items)
    : d(std::make_unique<Private>(slide, items))
{
}

RemoveAction::RemoveAction(Slide* slide, QGraphicsItem* item)
    : RemoveAction(slide, QSet<QGraphicsItem*>{item})
{
}

RemoveAction::~RemoveAction() = default;

void RemoveAction::redo()
{
    d->items.takeOffSlide();
}

void RemoveAction::undo()
{
    d->items.putOnSlide();
}
