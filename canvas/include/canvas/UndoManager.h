#pragma once
// The undo stack of one board. It owns every pushed action. Replays (undo and redo) are guarded:
// an action that pushes while it is being undone or redone has that push dropped, and a clear()
// requested during a replay (a slide removed by a page action) happens right after the replay.

#include "canvas/CanvasGlobal.h"
#include "canvas/IAction.h"

#include <QObject>

#include <memory>

class CANVAS_EXPORT UndoManager : public QObject
{
    Q_OBJECT

public:
    explicit UndoManager(QObject* parent = nullptr);
    ~UndoManager() override;

    // Undoes up to steps actions, newest first. Does nothing on an empty stack.
    virtual void undo(int steps);
    // Redoes up to steps actions, oldest undone first.
    virtual void redo(int steps);
    // Takes ownership of action without running it and deletes the redo branch. A null action is
    // ignored; an action pushed during a replay is deleted with a warning.
    virtual void push(IAction* action);
    // Undoes and forgets the newest step when it is `action` and nothing waits to be redone: a
    // change that came to nothing leaves no step behind. False, and nothing done, otherwise.
    bool withdrawNewest(const IAction* action);

    bool canUndo() const;
    bool canRedo() const;
    // Deletes every action. Board::remove calls it before a slide is destroyed, because actions
    // hold plain pointers to the slide's elements.
    void clear();

signals:
    // After every push, undo, redo and clear that changed the stack.
    void undoRedoEnableChange();
    // A step was pushed (right before undoRedoEnableChange); the stack owns it.
    void stepPushed(const IAction* action);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
