// The arrangement and stacking-order commands of the board's selection frame: delete, clone,
// group and ungroup, flips, mirrored copies, set as background, the alignments and the four
// stacking moves. Each command that changes the page is one undo step.

#include "frames/CustomizedElementFrame.h"

#include "frames/FrameUtils.h"
#include "frames/StackingOrder.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/ChangeElementGroupAction.h"
#include "canvas/ChangeElementUngroupAction.h"
#include "canvas/ChangeItemTransformAction.h"
#include "canvas/ExchangeElementZValueAction.h"
#include "canvas/FrameInternalItemGroup.h"
#include "canvas/GroupElement.h"
#include "canvas/IElement.h"
#include "canvas/ItemUtils.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RemoveAction.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QDebug>

#include <algorithm>
#include <limits>

// Works only on a direct child of the frame's item group. A null item, an item outside the group,
// or the item group itself (what currentItem returns for several selected items) passes through
// untouched, so callers need no check of their own.
void CustomizedElementFrame::takeOutOfItemGroup(QGraphicsItem* item)
{
    FrameInternalItemGroup* group = getItemGroup();
    if (group && item && item->parentItem() == group)
        group->removeFromGroup(item);
}

// Callers change the items first and hand in the scene transforms they read beforehand, since the
// old transforms can no longer be read here. An empty set or a missing board pushes nothing and
// reports nothing.
void CustomizedElementFrame::pushTransformStep(const QSet<QGraphicsItem*>& items,
                                               const QMap<QGraphicsItem*, QTransform>& before)
{
    Board* b = board();
    if (!b || items.isEmpty())
        return;
    auto* action = new ChangeItemTransformAction(this, getItemGroup(), items, before, QSize(-1, -1));
    // The signal is overloaded, and QOverload<>::of picks the form without arguments. The
    // connection stands before the push, so nothing the action emits from then on is missed.
    connect(action, &ChangeItemTransformAction::transformAfterChanged, this,
            QOverload<>::of(&ElementFrame::transformAfterChanged));
    b->undoManager()->push(action);
    // The slide service writes the moved items as after a drag.
    notifyTransformAfterChanged(items);
}

// ---- delete and clone ----------------------------------------------------------------------

void CustomizedElementFrame::onDelete()
{
    Board* b = board();
    Slide* slide = b ? b->currentSlide() : nullptr;
    if (!slide)
        return;
    hidePopups();
    // The selection is read once, before the loop takes items out of the item group, because the
    // same list is needed again at the end to deselect them.
    const QList<QGraphicsItem*> selected = eventSource();
    QSet<QGraphicsItem*> removed;
    for (QGraphicsItem* item : selected) {
        // The item leaves the frame's group before the slide removes it, so a removed item does
        // not stay a child of the selection.
        takeOutOfItemGroup(item);
        isShowToolbarOfItem(false);
        removed.insert(item);
        if (IElement* element = toElement(item))
            slide->remove(element, false);
    }
    // With nothing selected there is no undo step, and the frame is left as it is.
    if (removed.isEmpty())
        return;
    // The step is built from items that are already off the slide. It holds the whole selection,
    // so one undo covers all of it.
    b->undoManager()->push(new RemoveAction(slide, removed));
    // The frame lets go of what is no longer on the page.
    ElementFrame::setSelect(selected, false);
    showFrame(false);
}

// Copies each selected element onto the current slide and makes one undo step of all the copies.
// Items that are no element, or whose clone is null, are skipped and do not stop the rest.
void CustomizedElementFrame::onClone()
{
    Board* b = board();
    Slide* slide = b ? b->currentSlide() : nullptr;
    if (!slide)
        return;
    const QString slideId = slide->getID();
    hidePopups();
    const QList<QGraphicsItem*> selected = eventSource();
    QList<QGraphicsItem*> copies;
    // Lowest first: the copies come on the page in their sources' order.
    for (QGraphicsItem* item : sortItemsByZValue(selected, true)) {
        // pos() is relative to the parent item. The source has to leave the item group first, or
        // its offset inside the group would be taken for its place on the page.
        takeOutOfItemGroup(item);
        IElement* element = toElement(item);
        if (!element)
            continue;
        ensurePictureSource(element);
        IElement* copy = element->clone();
        if (!copy)
            continue;
        // The shift keeps a copy from covering its source exactly: a source at (100, 40) gives a
        // copy at (115, 55).
        copy->graphicsItem()->setPos(item->pos() + QPointF(15, 15));
        slide->add(copy, false);
        copies.append(copy->graphicsItem());
    }
    // Reached when the selection was empty or nothing in it could be cloned. No undo step is
    // pushed.
    if (copies.isEmpty()) {
        // The sources left the item group: they are selected again as they were.
        b->setSelected(selected, true);
        return;
    }
    // The copies are selected only while the slide they were added to is still the current one.
    // The undo step below is pushed in either case, for the slide they went to.
    if (b->currentSlide() && b->currentSlide()->getID() == slideId) {
        b->setSelected(copies, true);
        updateCustomMenuState();
    }
    b->undoManager()->push(new AddAction(slide, QSet<QGraphicsItem*>(copies.cbegin(), copies.cend())));
}

// ---- group and ungroup ---------------------------------------------------------------------

void CustomizedElementFrame::onToggleGroup()
{
    // One command for both directions, chosen by the type of the current item: a group element is
    // dissolved, the frame's item group of several items becomes a group element, and anything
    // else is left alone. Both branches leave their undo step in action for the shared end of the
    // method.
    Board* b = board();
    Slide* slide = b ? b->currentSlide() : nullptr;
    QGraphicsItem* item = currentItem();
    if (!slide || !item)
        return;
    ElementGroupingAction* action = nullptr;
    if (item->type() == Q_CANVAS_ENUM::ElementType_Group) {
        auto* group = dynamic_cast<GroupElement*>(item);
        if (!group)
            return;
        // The members are listed before they leave, as the group's own child list empties in the
        // loop. The signal, the selection and the undo step all work from this list.
        const QList<QGraphicsItem*> members = group->childItems();
        takeOutOfItemGroup(group);
        for (QGraphicsItem* member : members)
            group->removeFromGroup(member);
        // The group object is still needed after it leaves the slide: its id goes into the signal
        // and its pointer into the undo step. It must not be deleted here.
        if (group->childItems().isEmpty())
            slide->remove(group, true);
        emit sgUnGroupItem(slide->getID(), group->id(), members);
        if (!members.isEmpty())
            b->setSelected(members, true);
        action = new ChangeElementUngroupAction(group, members, getItemGroup(), slide, this);
    } else if (item->type() == Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup) {
        FrameInternalItemGroup* frameGroup = getItemGroup();
        const QList<QGraphicsItem*> children = frameGroup ? frameGroup->childItems() : QList<QGraphicsItem*>();
        // One item alone makes no group. The check comes before the new group is created, so
        // nothing has to be taken back.
        if (children.size() < 2) {
            qWarning() << "child item only one,cannot be grouped";
            return;
        }
        auto* group = new GroupElement;
        slide->add(group, true);
        // An item has one parent at a time, so all children first leave the frame's group and then
        // join the new one.
        for (QGraphicsItem* child : children)
            frameGroup->removeFromGroup(child);
        for (QGraphicsItem* child : children)
            group->addToGroup(child);
        // Emitted after the children have joined, because receivers read the grouped elements from
        // the group itself.
        emit sgGroupItem(slide->getID(), group);
        b->setSelected(group, true);
        action = new ChangeElementGroupAction(group, getItemGroup(), slide, this);
    } else {
        return;
    }
    // Undo and redo of either reach the slide service as the command did.
    connect(action, &ElementGroupingAction::sgGroupItem, this, &CustomizedElementFrame::sgGroupItem);
    connect(action, &ElementGroupingAction::sgUnGroupItem, this, &CustomizedElementFrame::sgUnGroupItem);
    // Pushed only after both signals are connected, so the action never runs from the undo stack
    // without its listeners.
    b->undoManager()->push(action);
}

// ---- flips and mirrors ---------------------------------------------------------------------

void CustomizedElementFrame::flipCurrent(int axis)
{
    QGraphicsItem* item = currentItem();
    if (!board() || !item)
        return;
    // A single item leaves the item group so that it flips by itself. For a selection of several,
    // item is the group and this does nothing.
    takeOutOfItemGroup(item);
    // A selection of several flips as a whole; what changes, and is recorded, are its items.
    const bool several = item->type() == Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup
        || item->type() == QGraphicsItemGroup::Type;
    // With three items selected this list holds the three children, and the step records three
    // transforms. With one item it holds just that item.
    const QList<QGraphicsItem*> changed = several ? item->childItems() : QList<QGraphicsItem*>{item};
    QSet<QGraphicsItem*> items;
    QMap<QGraphicsItem*, QTransform> before;
    for (QGraphicsItem* each : changed) {
        items.insert(each);
        // Must be read before any flip below, as this is the state that undo returns to.
        before.insert(each, each->sceneTransform());
    }
    // A plain Qt item group has each child flipped separately. The frame's own item group goes to
    // the other branch and is flipped as one item, which moves its children with it.
    if (item->type() == QGraphicsItemGroup::Type) {
        for (QGraphicsItem* child : changed)
            flipItem(child, axis);
    } else {
        flipItem(item, axis);
    }
    pushTransformStep(items, before);
    // The item group still holds its items and only needs the frame fitted again. A single item
    // was taken out above, so it is selected anew.
    if (item->type() == Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup)
        updateFrameOnItemCollectionChanged();
    else
        setSelect({item}, true);
}

void CustomizedElementFrame::onFlipX() { flipCurrent(1); }
void CustomizedElementFrame::onFlipY() { flipCurrent(2); }

void CustomizedElementFrame::mirrorCurrent(Qt::Edge edge)
{
    Board* b = board();
    QGraphicsItem* item = currentItem();
    Slide* slide = b ? b->currentSlide() : nullptr;
    if (!slide || !item)
        return;
    // Done before mirror, so that the copy is made from an item standing outside the selection
    // group.
    takeOutOfItemGroup(item);
    // A null result means that no copy was made, and then no undo step is pushed. The source is
    // selected again either way, having left the item group.
    if (QGraphicsItem* copy = mirror(b, item, edge))
        b->undoManager()->push(new AddAction(slide, QSet<QGraphicsItem*>{copy}));
    // The frame stays on the source.
    b->setSelected(item, true);
}

void CustomizedElementFrame::onMirrorLeft() { mirrorCurrent(Qt::LeftEdge); }
void CustomizedElementFrame::onMirrorRight() { mirrorCurrent(Qt::RightEdge); }
void CustomizedElementFrame::onMirrorUp() { mirrorCurrent(Qt::TopEdge); }
void CustomizedElementFrame::onMirrorDown() { mirrorCurrent(Qt::BottomEdge); }

void CustomizedElementFrame::onSetBackground()
{
    // Only passes the element on by signal. This method changes nothing on the page and pushes no
    // undo step.
    if (IElement* element = toElement(currentItem()))
        emit sgSetBackgroundImage(element);
}

// ---- alignments ----------------------------------------------------------------------------

void CustomizedElementFrame::beforeAlign()
{
    // Clearing drops the entries of an earlier alignment, so the map holds only this one's items.
    // afterAlign reads the map, so the two slots belong together, with the moves between them.
    m_itemTransforms.clear();
    for (QGraphicsItem* item : eventSource())
        m_itemTransforms.insert(item, item->sceneTransform());
}

void CustomizedElementFrame::afterAlign()
{
    const QList<QGraphicsItem*> selected = eventSource();
    pushTransformStep(QSet<QGraphicsItem*>(selected.cbegin(), selected.cend()), m_itemTransforms);
}

// Lines up the items of a multiple selection at their outermost edge. The order matters: take the
// children out, note their transforms, find the edge, move, put them back, record, refit the
// frame.
void CustomizedElementFrame::alignSelection(Qt::Edge edge)
{
    QGraphicsItem* item = currentItem();
    FrameInternalItemGroup* group = getItemGroup();
    if (!board() || !item || item->type() != Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup || !group)
        return;
    const QList<QGraphicsItem*> children = group->childItems();
    // The moves below add scene distances to pos(), which is relative to the parent. Outside the
    // group its own position and transform no longer enter into that sum.
    for (QGraphicsItem* child : children)
        group->removeFromGroup(child);
    beforeAlign();
    if (children.isEmpty())
        return;
    // The start values lose against the first real edge. lowest() is needed because min() of a
    // double is the smallest positive number, which would beat edges at negative coordinates.
    double reference = edge == Qt::LeftEdge || edge == Qt::TopEdge ? std::numeric_limits<double>::max()
                                                                    : std::numeric_limits<double>::lowest();
    for (QGraphicsItem* child : children) {
        const QRectF r = child->sceneBoundingRect();
        switch (edge) {
        case Qt::LeftEdge: reference = std::min(reference, r.left()); break;
        case Qt::RightEdge: reference = std::max(reference, r.left() + r.width()); break;
        case Qt::TopEdge: reference = std::min(reference, r.top()); break;
        case Qt::BottomEdge: reference = std::max(reference, r.top() + r.height()); break;
        }
    }
    // A second pass, since the outermost edge is known only after all items were measured. Left
    // edges at 40, 10 and 25 give a reference of 10 and moves of -30, 0 and -15. The other
    // coordinate stays as it was.
    for (QGraphicsItem* child : children) {
        const QRectF r = child->sceneBoundingRect();
        switch (edge) {
        case Qt::LeftEdge: child->setPos(child->pos() + QPointF(reference - r.left(), 0)); break;
        case Qt::RightEdge: child->setPos(child->pos() + QPointF(reference - (r.left() + r.width()), 0)); break;
        case Qt::TopEdge: child->setPos(child->pos() + QPointF(0, reference - r.top())); break;
        case Qt::BottomEdge: child->setPos(child->pos() + QPointF(0, reference - (r.top() + r.height()))); break;
        }
    }
    // The children return before the step is recorded and the frame refitted, so both see the
    // selection whole again.
    for (QGraphicsItem* child : children)
        group->addToGroup(child);
    afterAlign();
    updateFrameOnItemCollectionChanged();
}

void CustomizedElementFrame::onAlignLeft() { alignSelection(Qt::LeftEdge); }
void CustomizedElementFrame::onAlignRight() { alignSelection(Qt::RightEdge); }
void CustomizedElementFrame::onAlignTop() { alignSelection(Qt::TopEdge); }
void CustomizedElementFrame::onAlignBottom() { alignSelection(Qt::BottomEdge); }

// ---- stacking order ------------------------------------------------------------------------

void CustomizedElementFrame::orderStacking(StackingMove move)
{
    Board* b = board();
    // Stacking moves act on one item only; a selection of several is ignored.
    if (!b || eventSource().size() > 1)
        return;
    QGraphicsItem* item = currentItem();
    if (!item)
        return;
    takeOutOfItemGroup(item);
    QGraphicsItem* other = stackingPartner(b->currentSlide(), item, move);
    // No action means that nothing was exchanged, so there is neither a step nor a report.
    // Otherwise both elements are reported, since each got the other's place in the order.
    if (ExchangeElementZValueAction* action = exchangeStacking(item, other, this)) {
        connect(action, &ExchangeElementZValueAction::propertyChanged, this,
                &CustomizedElementFrame::onItemPropertyChanged);
        b->undoManager()->push(action);
        emit sgItemPropertyChanged(toElement(item));
        emit sgItemPropertyChanged(toElement(other));
    }
    // Runs even when the order did not change, because the item was taken out of the item group
    // above.
    b->setSelected(item, true);
}

void CustomizedElementFrame::onBringToFront() { orderStacking(StackingMove::ToFront); }
void CustomizedElementFrame::onBringBack() { orderStacking(StackingMove::ToBack); }
void CustomizedElementFrame::onBringForward() { orderStacking(StackingMove::Forward); }
void CustomizedElementFrame::onBringBackward() { orderStacking(StackingMove::Backward); }
