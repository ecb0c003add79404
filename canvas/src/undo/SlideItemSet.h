#pragma once
// The items of an add or remove step and whether they are on their slide now. Elements stay owned
// by the slide while they are off it (the slide keeps removed elements); other items (a frame
// deleted from the page) are owned by the step while they are off, and deleted with it.
// Nothing happens once the slide is gone: its elements went with it.

#include <QList>
#include <QPointer>
#include <QSet>

class IElement;
class QGraphicsItem;
class Slide;

class SlideItemSet
{
public:
    SlideItemSet(Slide* slide, const QSet<QGraphicsItem*>& items, bool onSlide);
    ~SlideItemSet();
    SlideItemSet(const SlideItemSet&) = delete;
    SlideItemSet& operator=(const SlideItemSet&) = delete;

    // Both announce the elements once, bottom first, through the slide's signals; z is kept.
    void putOnSlide();
    void takeOffSlide();

private:
    QPointer<Slide> m_slide;
    QList<IElement*> m_elements;  // in stacking order, bottom first
    QList<QGraphicsItem*> m_others;
    bool m_onSlide;
};
