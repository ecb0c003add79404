#pragma once
// Undo step of locking or unlocking items (lock passes previousLocked false, unlock true). The
// frame follows through lock(false) / unlock(false), which push nothing.

#include "canvas/CanvasGlobal.h"
#include "canvas/ElementAction.h"

#include <QList>

#include <memory>

class IElementFrame;
class QGraphicsItem;

class CANVAS_EXPORT ChangeElementLockAction : public ElementAction
{
    Q_OBJECT

public:
    ChangeElementLockAction(QList<QGraphicsItem*> items, bool previousLocked, IElementFrame* frame);
    ~ChangeElementLockAction() override;

    void redo() override;
    void undo() override;

private:
    void apply(bool locked);

    struct Private;
    std::unique_ptr<Private> d;
};
