#pragma once
// The world of the first desktop mode's tests: the main window's world with the first mode as the
// application's desktop mode, the tool manager, screen grabs, input regions and touch keyboard
// recorded.

#include "testsupport/MainWindowFixtures.h"

#include "core/ProgramFlags.h"
#include "deskmode/KtDesktopMode.h"
#include "deskmode/KtRectCenter.h"
#include "deskmode/KtToolManage.h"
#include "pen/DrawingStateMgr.h"

#include "platform/FakeScreenGrab.h"
#include "platform/FakeTouchKeyboard.h"
#include "platform/FakeWindowInputRegion.h"

#include <QtTest>

#include <memory>

struct DeskModeWorld
{
    explicit DeskModeWorld(const QByteArray& optionIni = {}, const QRect& screen = QRect(0, 0, 1920, 1080))
        : world(screen)
    {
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
    }
    KtToolManage* column() const { return mode->toolManage(); }
    KtRectCenter* centre() const { return column()->centre(); }
    Board* board() const { return mode->board(); }
    void click(int id) const;

    Platform::FakeScreenGrab screen;
    Platform::FakeWindowInputRegion inputRegion;
    Platform::FakeTouchKeyboard keyboard;
    RecordingTools tools;
    MainWindowWorld world;
    std::unique_ptr<KtDesktopMode> mode;
    std::unique_ptr<QWidget> container;
};
