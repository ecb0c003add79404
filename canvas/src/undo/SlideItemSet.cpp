/*
 * Moves a fixed group of items on and off a slide. The constructor skips nulls and splits elements
 * from other items; the on-slide flag then makes a repeated move in the same direction do nothing.
 */
#include "undo/SlideItemSet.h"

#include "canvas/IElement.h"
#include "canvas/Slide.h"
#include "common/QuietRemoval.h"

#include <QGraphicsItem>

#include <algorithm>

SlideItemSet::SlideItemSet(Slide* slide, const QSet<QGraphicsItem*>& items, bool onSlide)
    : m_slide(slide)
    , m_onSlide(onSlide)
{
    for (QGraphicsItem* item : items) {
        if (!item)
            continue;
        if (auto* e = dynamic_cast<IElement*>(item))
            m_elements.append(e);
        else
            m_others.append(item);
    }
    std::sort(m_elements.begin(), m_elements.end(),
              [](IElement* a, IElement* b) { return a->graphicsItem()->zValue() < b->graphicsItem()->zValue(); });
}

// An item off the slide may have been put into a scene by other code; that scene then owns it, so
// only items without a scene are deleted.
SlideItemSet::~SlideItemSet()
{
    if (m_onSlide)
        return;
    for (QGraphicsItem* item : qAsConst(m_others)) {
        if (!item->scene())
            delete item;
    }
}

void SlideItemSet::putOnSlide()
{
    if (!m_slide || m_onSlide)
        return;
    for (QGraphicsItem* item : qAsConst(m_others))
        m_slide->addItem(item);
    m_slide->add(m_elements, false);
    m_onSlide = true;
}

void SlideItemSet::takeOffSlide()
{
    if (!m_slide || !m_onSlide)
        return;
    QuietRemoval::removeItems(m_slide, m_others);
    m_slide->remove(m_elements, false);
    m_onSlide = false;
}
