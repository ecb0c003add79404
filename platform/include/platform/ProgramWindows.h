#pragma once
// Top-level windows of other programs, found by their title: the board program raises the window
// of a tool program when the program registers. On X11 the title is _NET_WM_NAME, else WM_NAME;
// hiding unmaps the window, showing maps it and asks the window manager to activate it, and
// topmost raises it and asks for _NET_WM_STATE_ABOVE. It also moves the system pointer and clicks
// with it. It also lists the windows of the desktop, as the desktop's window lists give them, and
// tells which one is in front.
// One process-wide layer, which tests replace with FakeProgramWindows. GUI thread only.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

namespace Platform {

// A native top-level window of any program; 0 is no window.
using ProgramWindow = quint64;

// One window as a window list or the window in front gives it. Whether it fills its screen:
// _NET_WM_STATE_FULLSCREEN, or, for a window that bypasses the window manager, covering the whole
// screen, as a program's full-screen window does without a window manager. Its program is the X
// client that made it, so that a window without a class of its own, such as a program's full-screen
// show, is told by its program's other windows. All empty, 0 and false for no window.
struct WindowEntry
{
    ProgramWindow window = 0;
    QString className;  // the class part of WM_CLASS (its second text); empty when it has none
    QString title;
    QRect geometry;     // on the screen
    bool shown = false;  // mapped, with all its ancestors
    bool fullScreen = false;
    quint64 program = 0;

    bool operator==(const WindowEntry& other) const
    {
        return window == other.window && className == other.className && title == other.title
               && geometry == other.geometry && shown == other.shown && fullScreen == other.fullScreen
               && program == other.program;
    }
};

class IProgramWindows
{
public:
    virtual ~IProgramWindows() = default;

    // The top-level window titled exactly `title`, the uppermost when several are; 0 for an empty
    // title, when there is none, or without a display.
    virtual ProgramWindow findWindow(const QString& title) = 0;
    // Each does nothing for window 0.
    virtual void hideWindow(ProgramWindow window) = 0;
    virtual void showWindow(ProgramWindow window) = 0;
    // Above the other windows, and kept there, without moving or resizing it.
    virtual void setTopmost(ProgramWindow window) = 0;

    // The system pointer, for handing the keyboard focus to a widget by a real click: its screen
    // position ((0, 0) without a display), a move, and one left press and release where it is.
    // The click needs the XTest extension: false without it, and nothing is sent.
    virtual QPoint pointerPosition() = 0;
    virtual void movePointer(const QPoint& at) = 0;
    virtual bool leftClick() = 0;
    // The window the window manager names in front (_NET_ACTIVE_WINDOW); no window when none is
    // in front or no window manager tells which one is.
    virtual WindowEntry foregroundWindow() = 0;

    // The top-level windows of every program in stacking order, the uppermost first: the client
    // windows (those with a WM_CLASS), also those a window manager keeps inside its frames, and
    // the titled windows that bypass the window manager. Empty without a display.
    virtual QList<WindowEntry> topLevelWindows() = 0;
    // Every window below parent, depth first: each child, the uppermost first, before its own
    // children. Empty for window 0 or a window that has gone.
    virtual QList<WindowEntry> childWindows(ProgramWindow parent) = 0;
};

// The layer of this process: the X11 one unless a test has set another.
IProgramWindows& programWindows();
// Replaces the layer (not owned); null restores the X11 one.
void setProgramWindows(IProgramWindows* windows);

} // namespace Platform
