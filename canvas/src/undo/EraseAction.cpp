/*
 * Replays one eraser stroke in either direction through a shared routine. It gives each changed
 * element the chosen outline, passes the cut items on to be discarded, then moves the emptied
 * elements as a set. Once the slide is gone it does nothing.
 */
#include "undo/EraseAction.h"

#include "canvas/IElement.h"
#include "canvas/Slide.h"
#include "undo/SlideItemSet.h"

#include <QGraphicsItem>

// The false marks the emptied set as already off the slide, so a redo() before any undo() does not
// remove it twice.
EraseAction::EraseAction(Slide* slide, const QHash<QGraphicsItem*, Change>& changes, const QSet<QGraphicsItem*>& emptied)
    : m_slide(slide)
    , m_changes(changes)
    , m_emptied(std::make_unique<SlideItemSet>(slide, emptied, false))
    , m_emptiedItems(emptied)
{
}

EraseAction::~EraseAction() = default;

void EraseAction::redo()
{
    apply(false);
}

void EraseAction::undo()
{
    apply(true);
}

void EraseAction::apply(bool before)
{
    // The slide's elements went with it.
    if (!m_slide)
        return;
    QList<IElement*> erasered;
    QList<QGraphicsItem*> cut;
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it) {
        (before ? it->before : it->after).applyTo(it.key(), &cut);
        if (!m_emptiedItems.contains(it.key()))
            if (auto* e = dynamic_cast<IElement*>(it.key()))
                erasered.append(e);
    }
    ErasableOutline::discardCut(m_slide, cut);
    if (before)
        m_emptied->putOnSlide();
    else
        m_emptied->takeOffSlide();
    if (!erasered.isEmpty())
        emit m_slide->elementsEraseredEvent(m_slide->getID(), erasered);
}
