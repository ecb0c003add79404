#pragma once
// The centre toolbar: the board's main tool strip, a translucent rounded panel that floats over the
// board at one edge of the main window and shows one tool set at a time (the standard set
// "Standard", a custom set of the teacher's, or the slide-show set "PagePlay"). Each button stands
// for one command id; a click runs the tool dispatch. The mode buttons (select, pens, eraser,
// shapes, roaming, text) stay marked while their tool is the current one, and a second click on
// a marked Pens, Eraser, Shapes or Roaming opens that tool's popup. The main window creates one,
// loads its tool sets once and places it again whenever its side panels or its state change.
// GUI thread only.
//
// The class lives in five files by concern: this one's .cpp (tool sets, buttons and marks),
// KtToolWidgetCenterDispatch.cpp (what each command does), KtToolWidgetCenterDocking.cpp (size,
// place, painting, popup anchors), KtToolWidgetCenterFeedback.cpp (what the popups, the undo
// manager and the page colour report, and switching the sets) and KtToolWidgetCenterPagePlay.cpp
// (the slide show's set).

#include "core/ButtonInfo.h"
#include "core/QUIControls.h"
#include "toolbar/customtools/CustomToolType.h"
#include "toolbar/CenterToolPosition.h"
#include "toolbar/ToolbarSet.h"
#include "widget/Kt4KWidget.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>

class IApplication;
class KtSvgTextButtonWidget;
class IToolbarHost;
class QBoxLayout;
class QSettings;

class KtToolWidgetCenter : public Kt4KWidget
{
    Q_OBJECT

public:
    // Names of the sets that are not the teacher's.
    static const QString kStandardSet;
    static const QString kPagePlaySet;

    // Sets the board pen state's current tool to the pens; builds nothing.
    KtToolWidgetCenter(IApplication* app, QWidget* parent = nullptr);
    ~KtToolWidgetCenter() override;

    // Reads the tool sets of ToolConfig.ini (writing the defaults at a first start) and builds the
    // standard set's buttons and the slide-show buttons. Runs once per program start.
    void loadToolConfig();

    // Runs the command of that id as a click on its button does; nothing without a main window.
    // Called for buttons, pen-button and hotkey commands and tools dropped onto the board.
    virtual void dispatchTool(int id);
    // Marks the mode button of id (6, 7, 14, 18, 19, 20); with apply the board is switched to that
    // tool as by a first click, without arming a second click or touching the popups.
    virtual void selectModeTool(int id, bool apply);
    // Marks and applies the tool of a board pen state tool number (5 select ... 9 eraser).
    void selectToolByPenKind(int kind);
    // Clears the marks of the six mode buttons.
    void unselectModeButtons();

    // The tool sets by name (the custom editor reads a set from them), the set shown and its ids.
    QMap<QString, ToolbarSet> toolSets() const { return m_sets; }
    QString currentSetName() const { return m_currentSet; }
    QList<int> toolIds() const;
    // The button of id, null when none was made for it.
    KtSvgTextButtonWidget* button(int id) const { return m_buttons.value(id); }
    // The tool whose next click opens its popup (7, 14, 18 or 19), 0 when none is armed.
    int armedTool() const;
    int currentModeTool() const { return m_nModeToolId; }
    bool toolTipsOn() const { return m_bToolTips; }

    // The page colour behind the toolbar: it decides the captions' colour (black on a light page).
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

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
    int bottomMargin() const { return m_bottomMargin; }

    // The global point of the buttons of tools 7, 14, 18, 19, 21, 85 and 87 that exist.
    QMap<int, QPoint> buttonGlobalPositions();
    // Clears the double-click highlight.
    void clearPressedState();
    bool isHighlighted() const { return m_highlighted; }
    // True while the toolbar shows the page-play buttons.
    bool isPagePlay() const { return m_pagePlay; }
    // The page-play Play button shows Pause while playing, Play otherwise.
    void setPlayState(bool playing);
    QColor pagePlayPenColor() const { return m_pagePlayPenColor; }
    bool isPlaying() const { return m_playing; }

signals:
    // Emitted when the slide show starts; nothing connects to it.
    void on_changetoolcenterbackgroundcolor_signal(QColor);
    // The move handle was used (double click): the main window offers the docking edges.
    void on_transformcentertool_signal();
    // After every button click and double click; the main window ends text editing.
    void btnClicked();
    void changeplaypagepen_signal(QColor);
    void changeToolBarText_signal(bool);

public slots:
    // A tool button was clicked: its command runs, its mode button is marked.
    void on_tools_slot();
    void on_addcustom_slot(CustomToolType mode, QString name, QStringList info, QList<QUIControls> tools);
    void on_switchmode_slot(bool removeflag, QString name);
    void onUndoRedoStateChanged();
    // Lays the toolbar out for that edge and reports it back to the main window.
    void on_transformcentertool_slot(CenterToolPosition position);
    void on_changepenstate_slot(QUIControls ctrls, QColor color);
    void on_changepencolor_slot(QColor color);
    void on_windowstatechange_slot(Qt::WindowStates state);
    void on_pageplay_slot();
    void on_pageplaycolorchange_slot(QColor color);
    void on_pageplaysettings_slot(bool loop, int interval, int from, int to);
    void on_changetoolbarshapes_slot(QUIControls ctrls);
    void on_changeeraserstate_slot(QUIControls ctrls);
    // The delayed starts of the camera device list and of split screen.
    void on_startCamera_slot();
    void on_startMultiscreen_slot();

protected:
    // A press on the toolbar's background does nothing and does not reach the board.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The tools whose second click opens their popup.
    enum SecondClick { PensClick, EraserClick, ShapesClick, RoamingClick, SecondClickCount };

    IToolbarHost* mainWindow() const;
    ButtonInfo catalogueEntry(int id) const { return m_catalogue.value(id); }
    // A set of the catalogue entries of these command keys (an unknown key is entry 0, "Mouse").
    ToolbarSet setOfKeys(const QStringList& keys, int catalogueId, const QString& title) const;
    // The button of a tool, made now when the tool has none yet.
    KtSvgTextButtonWidget* ensureButton(const ButtonInfo& tool);
    // Every button hidden, then the active layout (row or column) refilled with the set's buttons.
    void showSet(const QString& name, bool captionsOfNewButtonsOnly);
    void layOutButtons();
    void markModeButton(int id);
    void disarmAll() { m_secondClick.fill(0); }
    void armOnly(SecondClick tool);

    // Pens, Eraser and Shapes: the board pen state's tool; the first click arms the tool and applies
    // its popup's choice, the next opens the popup.
    void runArmedTool(SecondClick tool, int currentTool, int popup, void (KtToolWidgetCenter::*apply)());
    void runRoaming();
    void runFill();
    void hidePopups();
    void showPopup(int number);
    void applyPens();
    void applyEraser();
    void applyShapes();

    // The slide show's buttons (85 to 89) and their marks.
    void runPagePlayTool(int id);
    void exitPagePlay(IToolbarHost* window);
    void markPagePlayTool(QUIControls tool);
    void showPagePlayPenColor(const QColor& color);
    // The pens popup chose a pen or laser pen of this colour during the slide show.
    void notePagePlayPenChosen(const QColor& color);

    IApplication* m_pApp;
    QBoxLayout* m_layout;
    QMap<int, QPoint> m_anchors;
    QSettings* m_pConfig = nullptr;
    QMap<int, ButtonInfo> m_catalogue;
    QMap<QString, int> m_keyIds;
    QMap<QString, ToolbarSet> m_sets;
    QMap<int, KtSvgTextButtonWidget*> m_buttons;  // children of this toolbar, shared by the sets
    int m_nCustomCount = 0;
    QString m_currentSet;
    QString m_savedSet;
    int m_nModeToolId = static_cast<int>(QUIControls::Pens);
    int m_dockPosition = CenterToolBottom;
    int m_savedDockPosition = CenterToolBottom;
    std::array<int, SecondClickCount> m_secondClick{};
    // 1 while the page-play pen is the tool: its next click opens the colour popup.
    int m_nPagePlayPen = 0;
    int m_windowState = Qt::WindowMaximized;
    bool m_highlighted = false;
    // The page-play settings popup's last values: loop, interval (seconds), first and last page.
    bool m_playLoop = false;
    int m_playInterval = 3;
    int m_bottomMargin = 0;
    bool m_playing = false;
    int m_playFrom = 0;
    int m_playTo = 0;
    QColor m_backgroundColor = QColor(255, 255, 255, 255);
    bool m_bToolTips = false;
    bool m_pagePlay = false;
    // The pen id (8 to 13) that the pens popup reported last; the pen until the first report.
    int m_nCurrentPenKind = static_cast<int>(QUIControls::Pen);
    QColor m_pagePlayPenColor = QColor(255, 0, 0, 255);
};
