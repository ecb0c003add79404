#pragma once
// One undoable step on a board. An action is created after its change is done and pushed on the
// board's UndoManager without being run; the manager owns it from then on. undo() and redo() are
// called on the GUI thread and must not push further actions.

#include "canvas/CanvasGlobal.h"

class CANVAS_EXPORT IAction
{
public:
    // Order of the virtuals: redo, undo, destructor.
    virtual void redo() = 0;
    virtual void undo() = 0;
    virtual ~IAction();
};
