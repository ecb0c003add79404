#pragma once
// Undo step of a move, scale, rotate, flip or alignment. undo gives each item its scene transform
// from before (a parent group is taken into account), redo the one after. Both emit
// transformAfterChanged() and make the frame emit transformAfterChanged(items).

#include "canvas/CanvasGlobal.h"
#include "canvas/IAction.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QTransform>

#include <memory>

class FrameInternalItemGroup;
class IElementFrame;
class QGraphicsItem;

class CANVAS_EXPORT ChangeItemTransformAction : public QObject, public IAction
{
    Q_OBJECT

public:
    // frameSize QSize(-1, -1): the frame is fitted to the items again.
    ChangeItemTransformAction(IElementFrame* frame, FrameInternalItemGroup* frameGroup, QSet<QGraphicsItem*> items,
                              QMap<QGraphicsItem*, QTransform> before, QSize frameSize);
    ~ChangeItemTransformAction() override;

    void redo() override;
    void undo() override;

signals:
    void transformAfterChanged();

private:
    // The argument-less signal, and the frame's signal with the items for whoever rewrites them.
    void notify();

    struct Private;
    std::unique_ptr<Private> d;
};
