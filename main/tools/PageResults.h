#pragma once
// How a teaching tool's result reaches a page of a board: one path for the tool programs' results,
// the geometry items lying on a page and the board's own instrument windows. A point of the screen
// is mapped to the page under it, a finished element is announced to the document once, and an
// element drawn while the pointer moved is recorded as one undo step, or taken off the page when it
// never followed the pointer. GUI thread only.

#include <QPointF>

class Board;
class IApplication;
class IElement;
class Slide;

namespace PageResults {

// A point of the screen on the page under it. The viewport is the widget the scene is shown in,
// so the frame of the view does not shift the point.
QPointF toPage(Board* board, const QPointF& global);
// The board that shows the page, null when none does.
Board* boardShowing(Slide* page);
// Tells the document about an element already on the page: the application's slide service
// directly when there is one, else the page's own signal (which the slide service hears on a
// page it knows).
void announce(IApplication* app, Slide* page, IElement* element);
// Puts a finished element on the page without the page's signal and announces it.
void addAnnounced(IApplication* app, Slide* page, IElement* element);

// What became of an element drawn on a page.
enum class Drawn { Recorded, KeptWithoutUndo, Dropped };

// Ends an element that was put on the page silently when the pointer went down. One that never
// followed the pointer drew nothing (it would stay a dot at the page's origin, or an arc of no
// span): it is taken off the page and deleted, and nothing is recorded. Otherwise it is announced
// and pushed as one undo step on `board`, or on the board showing the page when `board` is null.
// Without any board it is kept unrecorded when keepWithoutBoard, else taken off and deleted.
Drawn finishDrawn(IApplication* app, Slide* page, IElement* element, bool followed, bool keepWithoutBoard,
                  Board* board = nullptr);

} // namespace PageResults
