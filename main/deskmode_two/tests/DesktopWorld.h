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

#include <memory>
#include <optional>

// The main window's world with desktop mode built as the application object builds it.
struct DesktopWorld
{
    explicit DesktopWorld(const QByteArray& optionIni = {})
        : world(QRect(0, 0, 1920, 1080), "[Colors]\nDrawingColor=#0000c8\n")
    {
        if (!optionIni.isNull())
            writeOptionIni(optionIni);
        desktop = std::make_unique<KtDesktopMode_Two>(&world.app);
        world.app.desktopMode = desktop.get();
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
        QVERIFY(desktop->isVisible());
    }

    Platform::FakeScreenGrab screen;
    // Reset by a test that shapes the window on a real display.
    std::optional<Platform::FakeWindowInputRegion> inputRegion{std::in_place};
    MainWindowWorld world;
    std::unique_ptr<KtDesktopMode_Two> desktop;
};
