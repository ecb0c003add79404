#pragma once
// What the engine's element actions keep of the frame they were given.

#include <QPointer>

class IElement;
class IElementFrame;

// The frame an action was given; it may go before the action (a board's frame goes with the
// board, after its undo stack).
class LiveFrame
{
public:
    explicit LiveFrame(IElementFrame* frame);
    IElementFrame* get() const { return m_object ? m_frame : nullptr; }
    // Repaints the element and fits the frame to its items again.
    void refresh(IElement* element) const;

private:
    IElementFrame* m_frame = nullptr;
    QPointer<QObject> m_object;
};
