#pragma once
// What a tool window does for the board program's commands over the tool link: a base the window
// derives from. The packet skeleton (ToolPacketHandler) reads each payload and calls these; a
// window overrides what its program takes, and the defaults ignore the rest.

#include "ToolProcess.h"

class QColor;

class ToolCommands
{
public:
    virtual ~ToolCommands() = default;

    virtual void showTool() = 0;  // "1;"
    virtual void hideTool() = 0;  // "2;"; a drawing tool first sends the figure it is drawing
    // "6;": ends the program. A window with something to close first (a table) does that, then
    // ends the program itself.
    virtual void quitTool() { ToolProcess::quit(); }

    // The drawing tools (ruler, triangle, compasses) take the pen and clear their preview; the
    // others ignore commands 3, 4 and 5.
    virtual bool takesPen() const { return false; }
    virtual void setPenWidth(int) {}
    virtual void setPenColor(const QColor&) {}
    virtual void clearDrawn() {}

    // Tools that shrink to a floating re-show button (pick-a-student, score board): a hide
    // remembers whether the button is shown, and the next show brings back what was hidden.
    virtual bool hasFloatingButton() const { return false; }
    virtual bool floatingButtonVisible() const { return false; }
    virtual void showFloatingButton() {}
    virtual void hideFloatingButton() {}
};
