#pragma once
// Undo step of items added to a slide. undo takes them off the slide, redo puts them back (their
// z kept); both announce through the slide's signals. Elements stay owned by their slide (it
// keeps removed ones); other items are owned by the action while they are out of the scene.

#include "canvas/CanvasGlobal.h"
#include "canvas/ElementAction.h"

#include <QSet>

#include <memory>

class QGraphicsItem;
class Slide;

class CANVAS_EXPORT AddAction : public ElementAction
{
    Q_OBJECT

public:
    AddAction(Slide* slide, QGraphicsItem* item);
    AddAction(Slide* slide, const QSet<QGraphicsItem*>& items);
    ~AddAction() override;

    void redo() override;
    void undo() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
