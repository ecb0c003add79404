#include "canvas/ChangeItemTransformAction.h"

#include "canvas/ElementFrame.h"
#include "canvas/IElementFrame.h"
#include "canvas/SceneElementFrame.h"
#include "common/ItemPlacement.h"

#include <QGraphicsItem>
#include <QPointer>

struct ChangeItemTransformAction::Private
{
    // The frame may go before the action (a board's frame goes with the board, after its stack).
    QPointer<QObject> frameObject;
    IElementFrame* frame = nullptr;
    // Kept for the callers; the group of a selection is gone once the selection is, so it is
    // never used here.
    FrameInternalItemGroup* frameGroup = nullptr;
    QSet<QGraphicsItem*> items;
    QMap<QGraphicsItem*, QTransform> before;
    QMap<QGraphicsItem*, QTransform> after;
    QSize frameSize;

    void apply(const QMap<QGraphicsItem*, QTransform>& transforms)
    {
        for (auto it = transforms.cbegin(); it != transforms.cend(); ++it)
            setSceneTransform(it.key(), it.value());
    }
    IElementFrame* liveFrame() const { return frameObject ? frame : nullptr; }
};

ChangeItemTransformAction::ChangeItemTransformAction(IElementFrame* frame, FrameInternalItemGroup* frameGroup,
                                                     QSet<QGraphicsItem*> items,
                                                     QMap<QGraphicsItem*, QTransform> before, QSize frameSize)
    : d(std::make_unique<Private>())
{
    d->frame = frame;
    d->frameObject = dynamic_cast<QObject*>(frame);
    d->frameGroup = frameGroup;
    d->items = std::move(items);
    d->frameSize = frameSize;
    // Made after the change: what the items show now is the state redo brings back. An item
    // without a "before" keeps its place on undo.
    for (QGraphicsItem* item : qAsConst(d->items)) {
        if (!item)
            continue;
        d->after.insert(item, item->sceneTransform());
        if (before.contains(item))
            d->before.insert(item, before.value(item));
    }
}

ChangeItemTransformAction::~ChangeItemTransformAction() = default;

void ChangeItemTransformAction::redo()
{
    d->apply(d->after);
    notify();
}

void ChangeItemTransformAction::undo()
{
    d->apply(d->before);
    notify();
}

void ChangeItemTransformAction::notify()
{
    emit transformAfterChanged();
    IElementFrame* frame = d->liveFrame();
    if (auto* widgetFrame = dynamic_cast<ElementFrame*>(frame))
        widgetFrame->notifyTransformAfterChanged(d->items);
    else if (auto* sceneFrame = dynamic_cast<SceneElementFrame*>(frame))
        sceneFrame->notifyTransformAfterChanged(d->items);
}
