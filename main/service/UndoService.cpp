#include "service/UndoService.h"

#include "core/IApplication.h"
#include "core/IDesktopBoard.h"

#include "canvas/Board.h"
#include "canvas/UndoManager.h"

UndoService::UndoService(QObject* parent)
    : IManager(parent)
{
}

void UndoService::initialize()
{
    IApplication* app = getApplication();
    if (!app)
        return;
    if (Board* board = app->getBoard())
        m_pMainBoard = board;
    if (auto* desktopMode = qobject_cast<IDesktopBoard*>(app->getDesktopMode()))
        m_pDesktopBoard = desktopMode->board();
}

UndoManager* UndoService::undoManagerFor(Q_CANVAS_ENUM::SceneDisplayMode displayMode) const
{
    // Only 1 is the main board here (the mode service takes every non-zero value as the main
    // board): desktop mode's shortcut passes 0, and any other value stays on the desktop.
    Board* board = displayMode == Q_CANVAS_ENUM::SceneDisplay_Main ? m_pMainBoard : m_pDesktopBoard;
    return board ? board->undoManager() : nullptr;
}

void UndoService::undo(Q_CANVAS_ENUM::SceneDisplayMode displayMode)
{
    if (UndoManager* manager = undoManagerFor(displayMode))
        manager->undo(1);
}

void UndoService::redo(Q_CANVAS_ENUM::SceneDisplayMode displayMode)
{
    if (UndoManager* manager = undoManagerFor(displayMode))
        manager->redo(1);
}

bool UndoService::canUndo(Q_CANVAS_ENUM::SceneDisplayMode displayMode)
{
    UndoManager* manager = undoManagerFor(displayMode);
    return manager && manager->canUndo();
}

bool UndoService::canRedo(Q_CANVAS_ENUM::SceneDisplayMode displayMode)
{
    UndoManager* manager = undoManagerFor(displayMode);
    return manager && manager->canRedo();
}
