#pragma once
// Questions about scene items that the selection frames and the input modes ask.

#include "canvas/CanvasGlobal.h"

#include <QRectF>

class QGraphicsItem;

class CANVAS_EXPORT ItemUtils
{
public:
    // True only for top-level page elements: false for the background, the grid, frames,
    // handles, the board program's tool items (65549) and every internal item.
    static bool canOrder(QGraphicsItem* item);
    // The item is a geometry tool of the board program (type 65549), one of its handles (data key
    // 1 = 1000) or a part of one: the tools keep their own handling of a press in every mode.
    static bool isGeometryTool(const QGraphicsItem* item);
    // Scene bounding rectangle of the item's shape, without frame margins or pen bleed.
    static QRectF getRealBoundingRect(QGraphicsItem* item);
};

CANVAS_EXPORT QRectF getRealBoundingRect(QGraphicsItem* item);
