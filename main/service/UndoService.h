#pragma once
// Undo and redo on either board, and whether they are possible, for the toolbars, pen buttons,
// hotkeys, shortcuts and desktop mode. Each board owns its undo stack; the service only picks the
// board and forwards. One of the four services; built by the application object with no parent,
// then given the application and initialised once the main window and desktop mode exist. GUI
// thread only.
//
// The display mode picks the board: exactly 1 is the main window's board, every other value
// desktop mode's board. Without that board (before initialisation, or when it is missing) the
// operations do nothing and the questions answer false.

#include "core/IManager.h"
#include "core/IService.h"

#include "canvas/Q_CANVAS_ENUM.h"

class Board;
class UndoManager;

class UndoService : public IManager, public IService
{
    Q_OBJECT
    Q_INTERFACES(IService)

public:
    explicit UndoService(QObject* parent = nullptr);

    // Takes the two boards from the main window and desktop mode.
    void initialize() override;

    // One step on the chosen board's undo stack.
    void undo(Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    void redo(Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    bool canUndo(Q_CANVAS_ENUM::SceneDisplayMode displayMode);
    bool canRedo(Q_CANVAS_ENUM::SceneDisplayMode displayMode);

private:
    UndoManager* undoManagerFor(Q_CANVAS_ENUM::SceneDisplayMode displayMode) const;

    Board* m_pMainBoard = nullptr;
    Board* m_pDesktopBoard = nullptr;
};
