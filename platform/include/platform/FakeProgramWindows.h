#pragma once
// Records every call ("find ToolRuler", "hide 7", "show 7", "topmost 7", "move 10,20", "click",
// "windows", "children 7") instead of touching a window or the pointer, finds the windows a test
// has given a title and lists the window tree a test has given; installs itself for its lifetime.

#include "platform/ProgramWindows.h"

#include <QMap>
#include <QStringList>

namespace Platform {

class FakeProgramWindows : public IProgramWindows
{
public:
    FakeProgramWindows() { setProgramWindows(this); }
    ~FakeProgramWindows() override { setProgramWindows(nullptr); }

    ProgramWindow findWindow(const QString& title) override
    {
        calls.append(QStringLiteral("find ") + title);
        return windows.value(title, 0);
    }
    void hideWindow(ProgramWindow window) override { record("hide", window); }
    void showWindow(ProgramWindow window) override { record("show", window); }
    void setTopmost(ProgramWindow window) override { record("topmost", window); }
    // "move 10,20" and "click"; the pointer stays where the last move put it.
    QPoint pointerPosition() override { return pointer; }
    void movePointer(const QPoint& at) override
    {
        pointer = at;
        calls.append(QStringLiteral("move %1,%2").arg(at.x()).arg(at.y()));
    }
    bool leftClick() override
    {
        calls.append(QStringLiteral("click"));
        return clicks;
    }
    WindowEntry foregroundWindow() override { return foreground; }
    QList<WindowEntry> topLevelWindows() override
    {
        calls.append(QStringLiteral("windows"));
        return topLevels;
    }
    QList<WindowEntry> childWindows(ProgramWindow parent) override
    {
        record("children", parent);
        return children.value(parent);
    }
    WindowEntry foreground;   // what the window in front is said to be
    QPoint pointer;
    bool clicks = true;  // false: a display without XTest

    // Title to window: what findWindow answers; 0 for any other title.
    QMap<QString, ProgramWindow> windows;
    // What topLevelWindows lists, uppermost first, and what childWindows lists under a window.
    QList<WindowEntry> topLevels;
    QMap<ProgramWindow, QList<WindowEntry>> children;
    QStringList calls;

private:
    void record(const char* what, ProgramWindow window)
    {
        calls.append(QLatin1String(what) + QLatin1Char(' ') + QString::number(window));
    }
};

} // namespace Platform
