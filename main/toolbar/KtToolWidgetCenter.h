#pragma once
// The centre toolbar: the tool buttons of the board (select, pens, eraser, shapes, roaming, text,
// capture, undo, redo) in a translucent rounded panel that floats over the board at one edge of
// the main window. The main window creates one and reaches it through getToolWidgetCenter; it
// places it again whenever its side panels or its state change. GUI thread only.
//
// Only what the main window and the core use is here yet: the standard tool set of
// ToolConfig.ini as buttons, docking at the four edges with the size and place rules, the popup
// anchors, the move request by double click and the dispatch of the tools that open popups or
// switch the board, and of page play the Play button (with the settings popup's values) and Exit.
// Custom sets, the page-play button set, feedback and captions options come with the toolbars.

#include "core/QUIControls.h"
#include "ktcustomtoolssetting/CustomToolType.h"
#include "widget/Kt4KWidget.h"
#include "toolbar/CenterToolPosition.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

class IApplication;
class KtSvgTextButtonWidget;
class MainWindow;
class QBoxLayout;

class KtToolWidgetCenter : public Kt4KWidget
{
    Q_OBJECT

public:
    KtToolWidgetCenter(IApplication* app, QWidget* parent = nullptr);
    ~KtToolWidgetCenter() override;

    // Reads the standard tool set of ToolConfig.ini (the default nine tools when the file has
    // none) and builds its buttons; the caption option comes with the toolbars.
    void loadToolConfig();
    // The ids of the tools shown, in toolbar order.
    QList<int> toolIds() const { return m_toolIds; }

    // Marks the mode button toolId (6 is the select tool); with apply true the main board is
    // switched to that tool as by a click.
    virtual void selectModeTool(int toolId, bool apply);
    // Runs the button of that tool: the popups open through the main window.
    void dispatchTool(int toolId);

    // Sizes and places the toolbar for its docking edge, the open side panels and the window
    // state; nothing before the main window and its panels exist.
    void adjustPosition();
    // Docks at 0 left, 1 top, 2 right or 3 bottom.
    void setDockPosition(int position);
    int dockPosition() const { return m_dockPosition; }
    // Records the main window's state (2 maximized, 4 full screen) without re-layout. Hides
    // QWidget::setWindowState on purpose: the main window calls it by this name.
    void setWindowState(int state);
    int recordedWindowState() const { return m_windowState; }
    // Captions shown (tips on) or hidden below the window's edge.
    void setToolTipMode(bool on);

    // The global point of the buttons of tools 7, 14, 18, 19, 21, 85 and 87 that are shown.
    QMap<int, QPoint> buttonGlobalPositions();
    // Clears the double-click highlight.
    void clearPressedState();
    bool isHighlighted() const { return m_highlighted; }
    // True while the toolbar shows the page-play buttons.
    bool isPagePlay() const { return m_pagePlay; }
    // The page-play Play button shows Pause while playing.
    void setPlayState(bool playing);
    bool isPlaying() const { return m_playing; }

signals:
    // The move handle was used (double click): the main window offers the docking edges.
    void on_transformcentertool_signal();
    void btnClicked();
    void changeplaypagepen_signal(QColor);
    void changeToolBarText_signal(bool);

public slots:
    // Lays the toolbar out for that edge and reports it back to the main window.
    void on_transformcentertool_slot(CenterToolPosition position);
    void onUndoRedoStateChanged();
    void on_windowstatechange_slot(Qt::WindowStates state);
    void on_switchmode_slot(bool removeflag, QString name);
    void on_changetoolbarshapes_slot(QUIControls ctrls);
    void on_changepenstate_slot(QUIControls ctrls, QColor color);
    void on_changeeraserstate_slot(QUIControls ctrls);
    void on_pageplaysettings_slot(bool loop, int interval, int from, int to);
    void on_pageplaycolorchange_slot(QColor color);
    void on_addcustom_slot(CustomToolType mode, QString name, QStringList info, QList<QUIControls> tools);
    void on_changepencolor_slot(QColor color);
    void on_pageplay_slot();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MainWindow* mainWindow() const;
    void layOutButtons();
    void clearButtons();

    IApplication* m_pApp;
    int m_nModeToolId = -1;
    int m_dockPosition = CenterToolBottom;
    int m_windowState = Qt::WindowMaximized;
    int m_bottomMargin = 0;
    bool m_highlighted = false;
    bool m_pagePlay = false;
    bool m_playing = false;
    // The page-play settings popup's last values: loop, interval (seconds), first and last page.
    bool m_playLoop = false;
    int m_playInterval = 0;
    int m_playFrom = 0;
    int m_playTo = 0;
    QList<int> m_toolIds;
    QMap<int, KtSvgTextButtonWidget*> m_buttons;  // children of this toolbar
    QBoxLayout* m_layout;
};
