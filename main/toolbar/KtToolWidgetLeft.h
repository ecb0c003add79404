#pragma once
// The small toolbar at the bottom-left corner of the main window: Menu, Tools, Resource and
// Desktop, and the side arrow that exchanges the two side toolbars. The main window creates one
// (parent: its central widget) with a fixed width of 400 design pixels. GUI thread only.
//
// Only the buttons and what they open are here yet; the dark look while a panel is open, the
// caption colours and the background signal come with the toolbars.

#include "toolbar/KtSideToolBar.h"

class KtToolWidgetLeft : public KtSideToolBar
{
    Q_OBJECT

public:
    // Button ids of the toolbar's own buttons.
    enum { SideArrow = 1, Menu = 2, Desktop = 3, Resource = 4, Tools = 5 };

    KtToolWidgetLeft(IApplication* app, QWidget* parent = nullptr);

    // The normal icons and a transparent background again.
    void resetButtons();

signals:
    void on_changetoolsbar_signal();

public slots:
    void on_homepage_slot();
    void on_tools_slot();
    // Opens or closes the resource panel.
    void on_resources_slot();
    void on_desktop_slot();
};
