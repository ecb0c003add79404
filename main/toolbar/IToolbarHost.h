#pragma once
// What the toolbars and their popups need of the window they sit in: the panels and popups they
// open, lay out beside themselves and keep in step with, the switch of those popups, page play and
// the window's modes. The main window implements it; the toolbars find it through the application
// (of), which gives null while the application has no main window yet. GUI thread only.

#include "core/IPagePlay.h"
#include "core/IPopups.h"

class Board;
class IApplication;
class KtClearFormWidget;
class KtCustomToolsSetting;
class KtMenuWidget;
class KtMultiScreenWidget;
class KtPageNavigationWidget;
class KtPagePlayColorWidget;
class KtPagePlayPageSwitchWidget;
class KtPagePropertyWidget;
class KtPageResourceWidget;
class KtPensFormWidget;
class KtPlayPageWidget;
class KtShapesFormWidget;
class KtToolWidgetCenter;
class KtToolWidgetLeft;
class KtToolWidgetRight;
class KtToolsFormWidget;
class KtToolsWidget;
class QWidget;

class IToolbarHost : public virtual IPopups, public virtual IPagePlay
{
public:
    ~IToolbarHost() override = default;

    // The host of the application's main window; null while the application has none.
    static IToolbarHost* of(IApplication* app);

    // The window itself, for its size.
    virtual QWidget* widget() = 0;
    virtual Board* getBoard() const = 0;

    // The panels and popups, each there once the window is built.
    virtual KtPageNavigationWidget* getPageNavigationWidget() const = 0;
    virtual KtPagePropertyWidget* getPagePropertyWidget() const = 0;
    virtual KtPageResourceWidget* getPageResourceWidget() const = 0;
    virtual KtMenuWidget* getMenuWidget() const = 0;
    virtual KtToolsWidget* getToolsWidget() const = 0;
    virtual KtToolsFormWidget* getToolsFormWidget() const = 0;
    virtual KtCustomToolsSetting* getCustomToolsSetting() const = 0;
    virtual KtToolWidgetLeft* getToolWidgetLeft() const = 0;
    virtual KtToolWidgetCenter* getToolWidgetCenter() const = 0;
    virtual KtToolWidgetRight* getToolWidgetRight() const = 0;
    virtual KtPensFormWidget* getPensFormWidget() const = 0;
    virtual KtShapesFormWidget* getShapesFormWidget() const = 0;
    virtual KtClearFormWidget* getClearFormWidget() const = 0;
    virtual KtMultiScreenWidget* getMultiScreenWidget() const = 0;
    virtual KtPlayPageWidget* getPlayPageWidget() const = 0;
    virtual KtPagePlayPageSwitchWidget* getPageSwitchWidgetLeft() const = 0;
    virtual KtPagePlayPageSwitchWidget* getPageSwitchWidgetRight() const = 0;
    virtual KtPagePlayColorWidget* getPagePlayColorWidget() const = 0;

    // Docks the side panels at their edges and sizes them to the window's height; with hidePopups
    // the drawing popups close too.
    virtual void relayoutSidePanels(bool hidePopups) = 0;
    // The side toolbars at the bottom corners (exchanged when swapped) and the page switch bars at
    // the middle of the edges.
    virtual void layoutSideToolBars(bool swapped) = 0;
    // The centre toolbar reports its docking edge whenever it lays itself out for one.
    virtual void setCenterToolPosition(int side) = 0;
    // The window state of the last state change (Qt::WindowStates: 2 maximized, 4 full screen).
    virtual int getLastWindowState() const = 0;
    virtual void enterDesktopMode() = 0;
    virtual void openSplitScreenChooser() = 0;
};
