#pragma once
// Undo step of one pixel-eraser stroke: the outlines of the elements it cut, from before and after
// the stroke, and the elements it emptied, which left the page. undo gives the cut elements their
// outlines back and puts the emptied ones on the page again; redo cuts and removes them again.
// Cut elements keep their ids and are announced as erasered, the others as added or removed.

#include "canvas/ElementAction.h"
#include "modes/ErasableOutline.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <memory>

class QGraphicsItem;
class Slide;
class SlideItemSet;

class EraseAction : public ElementAction
{
    Q_OBJECT

public:
    struct Change
    {
        ErasableOutline before;
        ErasableOutline after;
    };

    // The stroke is done: the changed elements have their "after" outlines, the emptied ones are
    // off the slide.
    EraseAction(Slide* slide, const QHash<QGraphicsItem*, Change>& changes, const QSet<QGraphicsItem*>& emptied);
    ~EraseAction() override;

    void redo() override;
    void undo() override;

private:
    void apply(bool before);

    QPointer<Slide> m_slide;
    QHash<QGraphicsItem*, Change> m_changes;
    std::unique_ptr<SlideItemSet> m_emptied;
    QSet<QGraphicsItem*> m_emptiedItems;
};
