#include "canvas/GroupElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

struct GroupElement::Private
{
};

GroupElement::GroupElement(QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
}

GroupElement::~GroupElement() = default;

int GroupElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Group;
}

void GroupElement::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The members paint themselves; the selection frames draw the selection.
}

IElement* GroupElement::clone() const
{
    auto* copy = new GroupElement;
    copy->setPos(pos());
    copy->setTransform(transform());
    copyElementStateTo(copy);
    for (QGraphicsItem* child : childItems()) {
        auto* member = dynamic_cast<IElement*>(child);
        IElement* copied = member ? member->clone() : nullptr;
        if (!copied)
            continue;
        QGraphicsItem* item = copied->graphicsItem();
        // The copy's member sits where the member sits inside the copy.
        item->setTransform(child->sceneTransform() * sceneTransform().inverted() * copy->sceneTransform());
        item->setPos(0, 0);
        copy->addToGroup(item);
        if (member->hasZValue())
            copied->setZValue(member->getZValue());
    }
    return copy;
}

void GroupElement::addToGroup(QGraphicsItem* item)
{
    QGraphicsItemGroup::addToGroup(item);
}

void GroupElement::removeFromGroup(QGraphicsItem* item)
{
    QGraphicsItemGroup::removeFromGroup(item);
}

void GroupElement::updateRect()
{
    // The group caches its bounds when a member joins: rejoining every member recomputes them
    // without moving anything.
    const QList<QGraphicsItem*> members = childItems();
    for (QGraphicsItem* member : members)
        QGraphicsItemGroup::removeFromGroup(member);
    for (QGraphicsItem* member : members)
        QGraphicsItemGroup::addToGroup(member);
}
