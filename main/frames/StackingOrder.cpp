/*
 * Finds the item to trade places with by one pass over the overlapping items, then swaps the two z
 * values and records the swap for undo.
 */
#include "frames/StackingOrder.h"

#include "canvas/ExchangeElementZValueAction.h"
#include "canvas/IElement.h"
#include "canvas/ItemUtils.h"

#include <QGraphicsScene>

QGraphicsItem* stackingPartner(QGraphicsScene* scene, QGraphicsItem* moved, StackingMove move)
{
    if (!scene || !moved)
        return nullptr;
    QList<QGraphicsItem*> candidates = scene->collidingItems(moved, Qt::IntersectsItemShape);
    // Runs backwards so that a removal does not shift the entries still to be checked.
    for (int i = candidates.size() - 1; i >= 0; --i)
        if (!ItemUtils::canOrder(candidates.at(i)))
            candidates.removeAt(i);
    const double own = moved->zValue();
    // The best z so far, tightened with each hit. With an own z of 5 and candidates 7, 9 and 6,
    // ToFront goes from 5 to 7 to 9 and picks 9; Forward starts at the int maximum, goes to 7,
    // then 6, and picks 6.
    double bound = own;
    if (move == StackingMove::Forward)
        bound = 2147483647.0;
    else if (move == StackingMove::Backward)
        bound = -2147483648.0;
    QGraphicsItem* partner = nullptr;
    // Strict comparisons: among equal values the first candidate found stays.
    for (QGraphicsItem* candidate : qAsConst(candidates)) {
        const double z = candidate->zValue();
        bool better = false;
        switch (move) {
        case StackingMove::ToFront: better = z > bound; break;
        case StackingMove::ToBack: better = z < bound; break;
        case StackingMove::Forward: better = z > own && z < bound; break;
        case StackingMove::Backward: better = z < own && z > bound; break;
        }
        if (better) {
            partner = candidate;
            bound = z;
        }
    }
    return partner;
}

ExchangeElementZValueAction* exchangeStacking(QGraphicsItem* moved, QGraphicsItem* other, IElementFrame* frame)
{
    IElement* movedElement = toElement(moved);
    IElement* otherElement = toElement(other);
    if (!movedElement || !otherElement)
        return nullptr;
    // Both values are read before either is written, or the second element would get its own value
    // back.
    const double movedZ = moved->zValue();
    const double otherZ = other->zValue();
    // The element's setZValue sets its item's too.
    movedElement->setZValue(otherZ);
    otherElement->setZValue(movedZ);
    return new ExchangeElementZValueAction(movedElement, otherElement, movedZ, otherZ, frame);
}
