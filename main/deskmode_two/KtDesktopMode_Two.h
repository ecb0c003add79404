#pragma once
// Desktop annotation mode: one frameless, always-on-top, translucent window over the screen under
// the cursor, with a board of its own (display mode 0), an ink canvas over it and the floating
// toolbar. Where no compositing manager shows the desktop through it, the window shows a still
// picture of the screen taken as the mode starts, under the ink, and in mouse mode keeps to its
// toolbar and the ink. The main window enters it with its pen-tray slot; leaving grabs the screen with and
// without the annotations and hands both pictures and the desktop slide's elements back. The pen
// trays, the frame hotkeys, the pen buttons and the Option.ini shortcuts act on it while it is
// shown. Built once at start-up, hidden, with no parent, and never deleted. GUI thread only.

#include "core/IDesktopBoard.h"
#include "platform/messages/STPENSTATUSC.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QRegion>
#include <QStringList>
#include <QTransform>
#include <QWidget>

class Board;
class IApplication;
class IElement;
class KtDeskModeToolBar;
class MultiInkCanvas;
class QShortcut;
class QTimer;

class KtDesktopMode_Two : public QWidget, public IDesktopBoard
{
    Q_OBJECT
    Q_INTERFACES(IDesktopBoard)

public:
    KtDesktopMode_Two(IApplication* app, QWidget* parent = nullptr);
    ~KtDesktopMode_Two() override;

    // Desktop mode's own board (display mode 0); set at construction, never changed.
    Board* board() const override;
    void showInkCanvas(bool show) override { showDesktopMultiInkCanvas(show); }
    virtual MultiInkCanvas* inkCanvas() const;
    // From its board's scene to the pixels of the screen pictures it hands over, which are taken
    // over this window's geometry.
    QTransform sceneToPicture() const;
    // The pen-tray slot whose pen is in the teacher's hand: 0 none, 1 black, 2 red, 3 green, 4 blue,
    // 5 eraser.
    virtual int currentPenSlot() const;
    virtual KtDeskModeToolBar* toolBar() const;
    // Builds the toolbar's buttons and popups, once the application's services exist.
    virtual void initToolBar();
    virtual void leaveDesktopMode();
    // Mouse mode: clicks go through the window to the programs below it, all but those on the
    // toolbar and its open popups.
    virtual void setMouseMode(bool on);

    // The pen-button table (message number to function name).
    QMap<int, QString> penFunctions() const { return m_penFunctions; }
    // The shortcuts in the order of their Option.ini keys; empty until they are first loaded.
    QList<QShortcut*> shortcuts() const { return m_shortcuts; }
    bool isMouseMode() const { return m_mouseMode; }
    // The picture of the screen the window shows under the ink; null while a compositing manager
    // shows the desktop itself.
    QPixmap stillPicture() const { return m_still; }

signals:
    // The screen with the annotations, the screen without them, the desktop slide's elements.
    void on_board_signal(QPixmap, QPixmap, QList<IElement*>);

public slots:
    // Enters desktop mode with the pen of that pen-tray slot (0 none, 1 to 6 in record order).
    virtual void on_desktop_slot(int penSlot);
    // A click on the board or the ink canvas: the toolbar is in use.
    virtual void onHideSecondFrom_slot();
    // The idle tick: the toolbar collapses after a full period without clicks.
    virtual void onTimerOut_slot();
    // Reloads the pen-button table, the colour lists and the shortcuts.
    virtual void onChangeTavroConfig();
    // A pen-button message number, handed on by the main window while it is hidden.
    virtual void processTavroSignals(int messageNo);
    // The pen tray: the pen lifted (or put back) picks the tool.
    virtual void onFirstPenholder_slot(bool manual, STPENSTATUSC status);
    // A touch-frame hotkey function number.
    virtual void onSecondPenholder_slot(int function);
    virtual void showDesktopMultiInkCanvas(bool show);
    virtual void onShortcutActivated();

protected:
    // Keeps the input region on the toolbar as it slides, is dragged or opens a popup.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The entry proper, once the window can be shown.
    void enter(int penSlot);
    // The whole window takes the pointer, or in mouse mode only the toolbar and its open popups.
    void updateInputRegion();
    // The toolbar and its open popups, in window coordinates.
    QRegion toolBarRegion() const;
    // Without a compositing manager, in mouse mode the window shows only the toolbar and the ink, so
    // that the programs below are seen as they are; out of it, the whole window again.
    void updateShownRegion();
    // The pixels the ink covers, in window coordinates.
    QRegion inkRegion() const;
    // Leaving mouse mode: the screen as it is now becomes the still picture, except where the
    // window itself showed the toolbar and the ink, which keep what the old picture had there.
    void retakeStillPicture();
    // The pen and capture popups; empty before initToolBar.
    QWidgetList toolBarPopups() const;
    // Device input counts only while nothing else holds the board or the program.
    bool deviceInputAllowed(bool visibleNeeded) const;
    void loadShortcuts();
    // The pen of that colour on the desktop board, shown on the Pen button.
    void selectPen(const QColor& colour);
    void selectButton(int number);
    // Steps through a colour list of a pen button.
    void switchColour(const QStringList& colours, int& index);
    void startCalibration();
    QRect screenUnderCursor() const;

    IApplication* m_pApp;
    Board* m_pBoard;
    KtDeskModeToolBar* m_pToolBar = nullptr;
    bool m_toolBarIdle = true;
    QTimer* m_pToolBarTimer = nullptr;
    QMap<int, QString> m_penFunctions;
    QStringList m_colorListA;
    QStringList m_colorListB;
    int m_savedButton = 2;
    int m_currentPenSlot = 0;
    MultiInkCanvas* m_pInkCanvas = nullptr;
    QList<QShortcut*> m_shortcuts;
    bool m_mouseMode = false;
    // Whether a compositing manager ran as the mode started, and if not the still picture and the
    // timer that takes it once the programs below have painted what the main window covered.
    bool m_composited = true;
    QPixmap m_still;
    // The pixels of the ink, which mouse mode keeps shown; taken again when the board changes.
    QRegion m_inkShown;
    bool m_shaping = false;
    QTimer* m_pStillTimer = nullptr;
    int m_pendingPenSlot = 0;
};
