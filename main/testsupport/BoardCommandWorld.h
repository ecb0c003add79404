#pragma once
// The main window as the pen trays, the device server's hotkeys and the optical frame's keys find
// it: built, started, shown and active, with the key hook, the session lock, the screen grab and
// the touch keyboard replaced by fakes, Advance.ini's drawing colour set, and each of the states
// that hold these commands back one call away.

#include "testsupport/MainWindowFixtures.h"

#include "pen/DrawingStateMgr.h"
#include "core/ProgramFlags.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "toolbar/KtToolWidgetCenter.h"

#include "platform/FakeKeyHook.h"
#include "platform/FakeScreenGrab.h"
#include "platform/FakeSessionLock.h"
#include "platform/FakeTouchKeyboard.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"

#include "KtTestWaits.h"

#include <QApplication>
#include <QList>
#include <QtTest>

#include <memory>

// A page navigator whose full-screen page overview is open.
class OpenOverviewNavigator : public KtPageNavigationWidget
{
public:
    using KtPageNavigationWidget::KtPageNavigationWidget;
    bool isPageViewVisible() const override { return true; }
};

// The window that records the hotkey ids it is sent (and runs them unless told not to), and that
// can show its page overview.
class CommandWindow : public FixtureMainWindow
{
public:
    explicit CommandWindow(IApplication* app) : FixtureMainWindow(app), m_app(app) {}

    KtPageNavigationWidget* getPageNavigationWidget() const override
    {
        return m_overview ? m_overview.get() : FixtureMainWindow::getPageNavigationWidget();
    }
    void on_handleHotkeyReceivedEvent_slot(int hotkey) override
    {
        hotkeys.append(hotkey);
        if (runHotkeys)
            FixtureMainWindow::on_handleHotkeyReceivedEvent_slot(hotkey);
    }
    void openOverview() { m_overview = std::make_unique<OpenOverviewNavigator>(m_app, nullptr); }

    QList<int> hotkeys;
    bool runHotkeys = true;

private:
    IApplication* m_app;
    std::unique_ptr<OpenOverviewNavigator> m_overview;
};

struct BoardCommandWorld
{
    // The drawing colour of the settings dialog (Advance.ini "Colors/DrawingColor").
    static QColor drawingColour() { return QColor(0x12, 0x34, 0x56); }

    BoardCommandWorld()
    {
        world.advance->setValue(QStringLiteral("Colors/DrawingColor"), QStringLiteral("#123456"));
        world.makeWindow = [](IApplication* app) { return std::make_unique<CommandWindow>(app); };
    }

    ~BoardCommandWorld()
    {
        modalDialogOpen = false;
        if (m_importRunning)
            window->onEndImportPPT();
        world.window.reset();
        DrawingStateMgr::instance()->normal() = m_savedState;
    }

    // Builds the window and shows it, active, on the design screen.
    void start()
    {
        world.start();
        window = static_cast<CommandWindow*>(world.window.get());
        world.showAt(QRect(0, 0, 1920, 1080));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, KtTests::kWaitMs));
    }

    // Puts the window into a state that holds board commands back: "page play", "overview",
    // "touched", "split", "import", "hidden" or "modal" ("" for none). False when that state
    // cannot be reached in this build.
    bool hold(const QString& state)
    {
        if (state == "page play")
            window->getToolWidgetCenter()->on_pageplay_slot();
        else if (state == "overview")
            window->openOverview();
        else if (state == "touched")
            window->getBoard()->boardState()->m_bTouchingBoard = true;
        else if (state == "split")
            window->on_startSplitScreen_slot(2, QString());
        else if (state == "import") {
            window->onBeginImportPPT();
            m_importRunning = true;
        } else if (state == "hidden")
            window->hide();
        else if (state == "modal")
            modalDialogOpen = true;
        return state != "split" || window->isSplitScreenActive();
    }

    // Order matters: the fakes are in place before the window is built and stay until it is gone.
    Platform::FakeKeyHook keys;
    Platform::FakeSessionLock lock;
    Platform::FakeScreenGrab grab;
    Platform::FakeTouchKeyboard keyboard;
    MainWindowWorld world;
    CommandWindow* window = nullptr;

private:
    DrawingState m_savedState = DrawingStateMgr::instance()->normal();
    bool m_importRunning = false;
};
