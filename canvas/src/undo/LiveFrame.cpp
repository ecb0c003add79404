/*
 * Follows a frame's lifetime through its QObject side; a frame without one reads as gone from the
 * start.
 */
#include "undo/LiveFrame.h"

#include "canvas/IElement.h"
#include "canvas/IElementFrame.h"

#include <QGraphicsItem>

LiveFrame::LiveFrame(IElementFrame* frame)
    : m_frame(frame)
    , m_object(dynamic_cast<QObject*>(frame))
{
}

void LiveFrame::refresh(IElement* element) const
{
    if (QGraphicsItem* item = element ? element->graphicsItem() : nullptr)
        item->update();
    if (IElementFrame* frame = get())
        frame->updateFrame();
}
