/*
 * Undo step for locking or unlocking a set of items together. A single flag holds the earlier
 * state: redo applies its opposite and undo the flag itself, both through apply, which changes the
 * elements, then the frame, then sends the signals.
 */
#include "canvas/ChangeElementLockAction.h"

#include "canvas/ElementFrame.h"
#include "canvas/IElement.h"
#include "canvas/SceneElementFrame.h"

#include <QGraphicsItem>
#include <QPointer>
#include <QSet>

struct ChangeElementLockAction::Private
{
    QList<QGraphicsItem*> items;
    bool previousLocked = false;
    IElementFrame* frame = nullptr;
    // Becomes null when the frame is destroyed, which the plain pointer can't show. It is also
    // null for a frame that is no QObject, and the frame is then skipped.
    QPointer<QObject> frameObject;
};

ChangeElementLockAction::ChangeElementLockAction(QList<QGraphicsItem*> items, bool previousLocked, IElementFrame* frame)
    : d(std::make_unique<Private>(Private{std::move(items), previousLocked, frame, dynamic_cast<QObject*>(frame)}))
{
}

ChangeElementLockAction::~ChangeElementLockAction() = default;

void ChangeElementLockAction::redo()
{
    apply(!d->previousLocked);
}

void ChangeElementLockAction::undo()
{
    apply(d->previousLocked);
}

void ChangeElementLockAction::apply(bool locked)
{
    QList<IElement*> changed;
    for (QGraphicsItem* item : qAsConst(d->items)) {
        // Null entries and items that are not elements fail the cast and are passed over.
        if (IElement* e = dynamic_cast<IElement*>(item)) {
            e->setLocked(locked);
            changed.append(e);
        }
    }
    // The frame follows when it still frames these items; its lock and unlock with false push
    // no further step. A frame now showing other items is left alone.
    if (d->frameObject) {
        QList<QGraphicsItem*> framed = d->frame->eventSource();
        // Sets make the comparison independent of order: a frame around {B, A} matches items {A,
        // B}, while one around A alone does not.
        const QSet<QGraphicsItem*> mine(d->items.cbegin(), d->items.cend());
        const bool same = !framed.isEmpty() && QSet<QGraphicsItem*>(framed.cbegin(), framed.cend()) == mine;
        if (same) {
            if (auto* widgetFrame = dynamic_cast<ElementFrame*>(d->frame))
                locked ? widgetFrame->lock(false) : widgetFrame->unlock(false);
            else if (auto* sceneFrame = dynamic_cast<SceneElementFrame*>(d->frame))
                locked ? sceneFrame->lock(false) : sceneFrame->unlock(false);
            d->frame->updateFrame();
        }
    }
    // Signals wait until elements and frame agree, so a listener doesn't meet a half-applied lock.
    for (IElement* e : qAsConst(changed))
        emit propertyChanged(e);
}
