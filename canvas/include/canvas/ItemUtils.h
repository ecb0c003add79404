#pragma once
// Questions about scene items that the selection frames ask.

#include "canvas/CanvasGlobal.h"

#include <QRectF>

class QGraphicsItem;

class CANVAS_EXPORT ItemUtils
{
public:
    // True only for top-level page elements: false for the background, the grid, frames,
    // handles, the board program's tool items (65549) and every internal item.
    static bool canOrder(QGraphicsItem* item);
    // Scene bounding rectangle of the item's shape, without frame margins or pen bleed.
    static QRectF getRealBoundingRect(QGraphicsItem* item);
};

CANVAS_EXPORT QRectF getRealBoundingRect(QGraphicsItem* item);
