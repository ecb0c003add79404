#include "canvas/UndoManager.h"

#include "canvas/IAction.h"
#include "canvas/MyLog.h"

#include <memory>
#include <vector>

struct UndoManager::Private
{
    std::vector<std::unique_ptr<IAction>> actions;
    // actions[0, index) can be undone, actions[index, end) redone.
    std::size_t index = 0;
    bool replaying = false;
    bool clearAfterReplay = false;

    void clearNow()
    {
        // Moved out first: an action's destructor must not see a half-cleared stack.
        auto old = std::move(actions);
        actions.clear();
        index = 0;
        old.clear();
    }

    // Ends a replay of done steps; true when the stack changed.
    bool endReplay(int done)
    {
        replaying = false;
        if (clearAfterReplay) {
            clearAfterReplay = false;
            clearNow();
            return true;
        }
        return done > 0;
    }
};

UndoManager::UndoManager(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

UndoManager::~UndoManager() = default;

void UndoManager::undo(int steps)
{
    if (d->replaying) {
        MyLog::instance()->outputMessage(QStringLiteral("undo ignored: called during an undo or redo"));
        return;
    }
    int done = 0;
    d->replaying = true;
    // A clear asked for by a step (its slide was removed) ends the replay: the older steps may
    // point into that slide, and their record is dropped anyway.
    for (; done < steps && d->index > 0 && !d->clearAfterReplay; ++done) {
        --d->index;
        d->actions[d->index]->undo();
    }
    if (d->endReplay(done))
        emit undoRedoEnableChange();
}

void UndoManager::redo(int steps)
{
    if (d->replaying) {
        MyLog::instance()->outputMessage(QStringLiteral("redo ignored: called during an undo or redo"));
        return;
    }
    int done = 0;
    d->replaying = true;
    for (; done < steps && d->index < d->actions.size() && !d->clearAfterReplay; ++done) {
        d->actions[d->index]->redo();
        ++d->index;
    }
    if (d->endReplay(done))
        emit undoRedoEnableChange();
}

void UndoManager::push(IAction* action)
{
    std::unique_ptr<IAction> owned(action);
    if (!owned)
        return;
    if (d->replaying) {
        // Replays re-apply recorded changes; a step recorded now would duplicate one on the stack.
        MyLog::instance()->outputMessage(QStringLiteral("undo step dropped: pushed during an undo or redo"));
        return;
    }
    d->actions.erase(d->actions.begin() + static_cast<std::ptrdiff_t>(d->index), d->actions.end());
    d->actions.push_back(std::move(owned));
    d->index = d->actions.size();
    emit stepPushed(action);
    emit undoRedoEnableChange();
}

bool UndoManager::withdrawNewest(const IAction* action)
{
    if (!action || d->replaying || d->index == 0 || d->index != d->actions.size()
        || d->actions.back().get() != action)
        return false;
    d->replaying = true;
    d->actions.back()->undo();
    --d->index;
    std::unique_ptr<IAction> withdrawn = std::move(d->actions.back());
    d->actions.pop_back();
    d->endReplay(1);
    withdrawn.reset();
    emit undoRedoEnableChange();
    return true;
}

bool UndoManager::canUndo() const
{
    return d->index > 0;
}

bool UndoManager::canRedo() const
{
    return d->index < d->actions.size();
}

void UndoManager::clear()
{
    if (d->replaying) {
        // The action being replayed is on the stack: clear once it has returned.
        d->clearAfterReplay = true;
        return;
    }
    if (d->actions.empty())
        return;
    d->clearNow();
    emit undoRedoEnableChange();
}
