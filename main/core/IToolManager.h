#pragma once
// The teaching tools as the panels and popups below the tool manager reach them: the tool
// programs' windows hidden around a modal window, a tool opened, the pen of the drawing tools,
// and the ruler, set-square, protractor and compasses items on the current page. The tool manager
// is its one implementation: it makes itself on first use (the main window's construction) and is
// never destroyed. GUI thread only.

#include "platform/messages/ToolsType.h"

class QColor;

class IToolManager
{
public:
    virtual ~IToolManager() = default;

    // The program's tool manager, or a test's stand-in while one is set; null before the tool
    // manager is made.
    static IToolManager* instance();
    // setToolsVisible of the program's tool manager; nothing before it is made.
    static void setToolWindowsVisible(bool show);

    // Opens the tool the teacher chose (see KtToolsManagement); false when it did not open.
    virtual bool selectTooltoShow(Platform::ToolsType type) = 0;
    // Shows or hides the windows of the tool programs of the current window mode.
    virtual void setToolsVisible(bool show) = 0;
    // The pen for the ruler, compasses and set-square programs of both modes.
    virtual void broadcastPen(int width, const QColor& colour) = 0;
    // The ruler, set-square, protractor and compasses items of the current page: whether there
    // are any, deleting them, their visibility remembered, changed and given back, their pen.
    virtual bool hasRulerItems() const = 0;
    virtual void deleteRulerItems() = 0;
    virtual void saveRulerItemsVisibility() = 0;
    virtual void setRulerItemsVisible(bool visible) = 0;
    virtual void restoreRulerItemsVisibility() = 0;
    virtual void setRulerItemsPen(int width, const QColor& colour) = 0;

protected:
    // The tool manager hands itself over when it is made, a test's stand-in while it is set.
    static void setInstance(IToolManager* manager);
};
