#pragma once
// Helpers that the commands of both selection frames share: keeping a popup on the screen,
// mirroring one item in place, ordering items by stacking value, and loading a picture element's
// image before it is copied. No state.

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QSize>

class Board;
class IElement;
class QGraphicsItem;
class QWidget;

// Moves a placed popup left and up so that it ends at the primary screen's right edge and 81
// pixels above the bottom of its available area. Only moves it in those two directions: a popup
// left of or above the screen stays there. Null does nothing.
void ensureVisible(QWidget* widget);
// The position ensureVisible gives a widget at pos of the given size, on a screen screenWidth
// wide whose available area is availableHeight high (bottom - top).
QPoint ensureVisiblePosition(const QPoint& pos, const QSize& size, int screenWidth, int availableHeight);

// Mirrors the item about its own axes (horizontally for axis 1, vertically for any other value),
// keeping the top-left corner of its scene bounding rectangle where it was.
void flipItem(QGraphicsItem* item, int axis);
// The mirroring of flipItem with its factors (-1, 1) or (1, -1), about the centre of the item's
// scene bounding rectangle, without putting the item back at its corner.
void mirrorInPlace(QGraphicsItem* item, double sx, double sy);

// A copy ordered by z value, lowest first when ascending; equal values in no set order.
QList<QGraphicsItem*> sortItemsByZValue(QList<QGraphicsItem*> items, bool ascending);

// A picture element loads its image (it may have been let go while its page was not shown); any
// other element, and null, is left alone.
void ensurePictureSource(IElement* element);

// The item's real bounding rectangle with its width and height at the current page's zoom (x and
// y as they are); without a board the real bounding rectangle.
QRectF getItemBoundingRect(Board* board, QGraphicsItem* item);

// A mirrored copy of the element beside it on edge's side, added to the current page (announced);
// null when item is no element, gives no copy, or there is no page.
QGraphicsItem* mirror(Board* board, QGraphicsItem* item, Qt::Edge edge);
