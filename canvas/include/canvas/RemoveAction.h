#pragma once
// Undo step of items removed from a slide. undo puts them back (their z kept), redo removes them
// again; both announce through the slide's signals. Elements stay owned by their slide (it keeps
// removed ones); other items are owned by the action while they are out of the scene.

#include "canvas/CanvasGlobal.h"
#include "canvas/ElementAction.h"

#include <QSet>

#include <memory>

class QGraphicsItem;
class Slide;

class CANVAS_EXPORT RemoveAction : public ElementAction
{
    Q_OBJECT

public:
    RemoveAction(Slide* slide, const QSet<QGraphicsItem*>& items);
    RemoveAction(Slide* slide, QGraphicsItem* item);
    ~RemoveAction() override;

    void redo() override;
    void undo() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
