#pragma once
// The world the main window's tests run in: a design screen, data folders in a temporary folder,
// the application with its command catalogue and Advance.ini, the four real services, and the main
// window built, wired and started on its default page as the application object does it.

#include "CoreFixtures.h"
#include "MainWindow.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "service/UndoService.h"

#include "../utils/tests/DesignScreen.h"

#include "platform/Folders.h"

#include <QRect>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

struct MainWindowWorld
{
    // screen: the design screen and the screen under the cursor. advanceIni: the text of
    // Advance.ini, read when the window is built.
    explicit MainWindowWorld(const QRect& screen = QRect(0, 0, 1920, 1080), const QByteArray& advanceIni = {});
    ~MainWindowWorld();

    // Builds the window, initialises the services, runs initConnections and starts the document.
    void start();
    // Gives the window the geometry and shows it (no window manager decides it).
    void showAt(const QRect& geometry);

    DesignScreen design;
    QTemporaryDir dir;
    Platform::FoldersOverride folders{dir.path()};
    FakeApplication app;
    std::unique_ptr<QSettings> advance;
    FileService files;
    ModeService modes;
    SlideService slides;
    UndoService undo;
    std::unique_ptr<MainWindow> window;
};
