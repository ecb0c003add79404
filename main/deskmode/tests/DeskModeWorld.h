#pragma once
// The world of the first desktop mode's tests: the main window's world with the first mode as the
// application's desktop mode, the tool manager, screen grabs, input regions and touch keyboard
// recorded. On a real display the window is shaped by the display itself and the tool manager
// is the program's own, with a link server that tool programs connect to.

#include "testsupport/MainWindowFixtures.h"

#include "core/ProgramFlags.h"
#include "deskmode/KtDesktopMode.h"
#include "deskmode/KtRectCenter.h"
#include "deskmode/KtToolManage.h"
#include "pen/DrawingStateMgr.h"
#include "tools/tests/TestableTools.h"

#include "platform/FakeScreenGrab.h"
#include "platform/FakeTouchKeyboard.h"
#include "platform/FakeWindowInputRegion.h"

#include <QtTest>

#include <memory>
#include <optional>

struct DeskModeWorld
{
    enum Display { Offscreen, RealDisplay };

    explicit DeskModeWorld(const QByteArray& optionIni = {}, const QRect& screen = QRect(0, 0, 1920, 1080),
                           Display display = Offscreen)
        : world(screen)
    {
        // After the world, which gives the tool link a free port.
        if (display == Offscreen) {
            inputRegion.emplace();
            tools.emplace();
        } else {
            linkedTools.emplace();
            KtToolsManagement::setInstanceForTests(&*linkedTools);
        }
        if (!optionIni.isNull())
            writeOptionIni(optionIni);
        mode = std::make_unique<KtDesktopMode>(&world.app);
        container.reset(mode->container());
        world.app.desktopMode = mode.get();
        world.start();
        mode->initToolManage();
        modalDialogOpen = false;
    }
    ~DeskModeWorld()
    {
        modalDialogOpen = false;
        // The window outlives the mode; deleted after it, nothing of it answers a later signal.
        world.app.desktopMode = nullptr;
        mode.reset();
        container.reset();
        if (linkedTools)
            KtToolsManagement::setInstanceForTests(nullptr);
    }
    KtToolManage* column() const { return mode->toolManage(); }
    KtRectCenter* centre() const { return column()->centre(); }
    Board* board() const { return mode->board(); }
    void click(int id) const;

    Platform::FakeScreenGrab screen;
    Platform::FakeTouchKeyboard keyboard;
    MainWindowWorld world;
    std::optional<Platform::FakeWindowInputRegion> inputRegion;
    std::optional<RecordingTools> tools;
    std::optional<TestableTools> linkedTools;
    std::unique_ptr<KtDesktopMode> mode;
    std::unique_ptr<QWidget> container;
};
