#pragma once
// The four stacking-order moves that both selection frames offer: the moved item swaps its z
// value with exactly one orderable element that overlaps its shape, found on the side the move
// asks for. No state.

#include <QList>

class ExchangeElementZValueAction;
class IElementFrame;
class QGraphicsItem;
class QGraphicsScene;

enum class StackingMove { ToFront, ToBack, Forward, Backward };

// The element that moved swaps with, or null: among the orderable items of scene that intersect
// moved's shape, in the scene's order, the first found with the highest z above moved's
// (ToFront), the lowest below (ToBack), the nearest above (Forward) or the nearest below
// (Backward).
QGraphicsItem* stackingPartner(QGraphicsScene* scene, QGraphicsItem* moved, StackingMove move);

// Swaps the z values of the two elements (item and element record) and returns the undo step
// with the values from before; null when either is no element.
ExchangeElementZValueAction* exchangeStacking(QGraphicsItem* moved, QGraphicsItem* other, IElementFrame* frame);
