#pragma once
// A selection frame that is an item of a slide: it frames one delegated item and runs the editing
// of text elements.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElementFrame.h"

class CANVAS_EXPORT ISceneElementFrame : public IElementFrame
{
public:
    ~ISceneElementFrame() override;

    virtual void setDelegated(QGraphicsItem* item) = 0;
    virtual QGraphicsItem* delegatedItem() const = 0;
    virtual bool isFrameVisible() const = 0;
    // Starts editing the delegated text element: focus, caret, enterTextEditor().
    virtual void textItemBeginEdit() = 0;
    // Ends it: focus cleared, leaveTextEditor().
    virtual void textItemEndEdit() = 0;
    virtual bool isTextItemEditing() const = 0;
    // True when the delegated item is a KrivoIntermediateElement.
    virtual bool isKrivoIntermediateItem() const = 0;
    virtual void setSceneFrameFlag(bool flag) = 0;
};
