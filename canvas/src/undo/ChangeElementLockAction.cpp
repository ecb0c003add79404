#include "canvas/ChangeElementLockAction.h"

#include "common/CanvasNotBuiltYet.h"

struct ChangeElementLockAction::Private
{
    QList<QGraphicsItem*> items;
    bool previousLocked = false;
    IElementFrame* frame = nullptr;
};

ChangeElementLockAction::ChangeElementLockAction(QList<QGraphicsItem*> items, bool previousLocked, IElementFrame* frame)
    : d(std::make_unique<Private>(Private{std::move(items), previousLocked, frame}))
{
}

ChangeElementLockAction::~ChangeElementLockAction() = default;

void ChangeElementLockAction::redo() { notBuiltYet(Q_FUNC_INFO); }
void ChangeElementLockAction::undo() { notBuiltYet(Q_FUNC_INFO); }
