#pragma once
// Items taken out of a scene so that the scene reports only their own areas as changed.
//
// Once anything listens to a scene's changed signal (the board's pictures of the page do), the
// scene reports any item leaving it as a change of the whole scene, and every board showing it
// repaints every element of the page: on a page full of handwriting each step of an eraser, which
// takes segments out, became a repaint of the whole board. An item whose area has been reported
// and that paints nothing when it leaves is not reported again: the items are made fully
// transparent, the scene reports their areas, they leave, and they get their opacity back. A page
// nobody watches (the scene then hands each board the area the item last painted) takes its items
// out as usual: reporting the areas at once would repaint the boards in the middle of the change.

#include <QList>

class QGraphicsItem;
class QGraphicsScene;

namespace QuietRemoval {

// Takes the items (those of `scene`; others are skipped) out of it; the caller still owns them.
void removeItems(QGraphicsScene* scene, const QList<QGraphicsItem*>& items);

} // namespace QuietRemoval
