#pragma once
// The world of the desktop-mode tests.

#include "testsupport/MainWindowFixtures.h"

#include "core/ProgramFlags.h"
#include "deskmode_two/KtDeskModeButton.h"
#include "deskmode_two/KtDeskModeToolBar.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "pen/DrawingStateMgr.h"

#include "platform/FakeScreenGrab.h"
#include "platform/FakeWindowInputRegion.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

// The main window's world with desktop mode built as the application object builds it.
struct DesktopWorld
{
    // makeWindow: the main window of the test, when it needs one of its own; shown: the main
    // window shown over the screen before its first page is made, as the program shows it.
    explicit DesktopWorld(const QByteArray& optionIni = {}, const QRect& screen = QRect(0, 0, 1920, 1080),
                          std::function<std::unique_ptr<FixtureMainWindow>(IApplication*)> makeWindow = {},
                          bool shown = false)
        : world(screen, "[Colors]\nDrawingColor=#0000c8\n")
    {
        if (!optionIni.isNull())
            writeOptionIni(optionIni);
        desktop = std::make_unique<KtDesktopMode_Two>(&world.app);
        world.app.desktopMode = desktop.get();
        world.makeWindow = std::move(makeWindow);
        if (shown)
            world.shownAt = screen;
        world.start();
        desktop->initToolBar();
        modalDialogOpen = false;
    }
    ~DesktopWorld() { modalDialogOpen = false; }
    KtDeskModeToolBar* bar() const { return desktop->toolBar(); }
    Board* board() const { return desktop->board(); }
    // "3 P" = current button 3, the Pen button marked; M, P and E for the tool buttons.
    QString toolbarState() const
    {
        QString marks;
        for (int number : {KtDeskModeToolBar::Mouse, KtDeskModeToolBar::Pen, KtDeskModeToolBar::Eraser})
            if (bar()->button(number)->isSelected())
                marks += QLatin1Char("MPE"[number - KtDeskModeToolBar::Mouse]);
        return QStringLiteral("%1 %2").arg(bar()->currentButton()).arg(marks);
    }
    void enter(int slot)
    {
        desktop->on_desktop_slot(slot);
        // Without a compositing manager the window comes once its picture of the screen is taken.
        QTRY_VERIFY(desktop->isVisible());
    }

    Platform::FakeScreenGrab screen;
    // Reset by a test that shapes the window on a real display.
    std::optional<Platform::FakeWindowInputRegion> inputRegion{std::in_place};
    MainWindowWorld world;
    std::unique_ptr<KtDesktopMode_Two> desktop;
};
