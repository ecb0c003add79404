/*
 * Maps screen points to a page and settles elements on it. Both addAnnounced and finishDrawn go
 * through announce, which picks one of two ways to tell the document, so an element is not
 * reported twice. finishDrawn also decides whether an element stays and who records it.
 */
#include "tools/PageResults.h"

#include "tools/KtToolsLog.h"

#include "core/IApplication.h"
#include "service/SlideService.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QGraphicsItem>

namespace PageResults {

QPointF toPage(Board* board, const QPointF& global)
{
    return board->mapToScene(board->viewport()->mapFromGlobal(global.toPoint()));
}

Board* boardShowing(Slide* page)
{
    if (!page)
        return nullptr;
    // A page may have several views; the first that is a Board is taken.
    for (QGraphicsView* view : page->views()) {
        if (auto* board = qobject_cast<Board*>(view))
            return board;
    }
    return nullptr;
}

void announce(IApplication* app, Slide* page, IElement* element)
{
    if (SlideService* slides = app ? app->getSlideService() : nullptr)
        slides->onElementsAddedEvent(page->getID(), {element});
    else
        page->sendAddElementSignal(element);
}

void addAnnounced(IApplication* app, Slide* page, IElement* element)
{
    // Added silently, because announce does the telling on the next line.
    page->add(element, true);
    announce(app, page, element);
}

Drawn finishDrawn(IApplication* app, Slide* page, IElement* element, bool followed, bool keepWithoutBoard, Board* board)
{
    if (!page || !element)
        return Drawn::Dropped;
    if (!board)
        board = boardShowing(page);
    if (!followed || (!board && !keepWithoutBoard)) {
        if (followed)
            qCWarning(lcTools) << "drawn element dropped: its page is shown on no board";
        // Off the page first, then deleted, so the page never holds a dangling element; the caller
        // must not use the pointer after Dropped.
        page->remove(element, true);
        delete element;
        return Drawn::Dropped;
    }
    announce(app, page, element);
    if (!board) {
        qCWarning(lcTools) << "drawn element kept without an undo step: its page is shown on no board";
        return Drawn::KeptWithoutUndo;
    }
    board->undoManager()->push(new AddAction(page, element->graphicsItem()));
    return Drawn::Recorded;
}

} // namespace PageResults
