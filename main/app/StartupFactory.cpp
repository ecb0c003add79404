/*
 * Default makers of the start-up objects: each creates the real class, with a null last
 * constructor argument for all but the splash. The splash comes back in a unique_ptr, so the
 * caller decides when it goes; the others come back as raw pointers.
 */
#include "app/StartupFactory.h"

#include "mainwindow/MainWindow.h"
#include "app/SprelApplication.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "service/UndoService.h"
#include "widget/KtSplashScreen.h"

std::unique_ptr<KtSplashScreen> StartupFactory::createSplashScreen(const QString& mainGif, const QString& secondGif,
                                                                 const QPixmap& logo)
{
    return std::make_unique<KtSplashScreen>(mainGif, secondGif, logo);
}

MainWindow* StartupFactory::createMainWindow(SprelApplication* app)
{
    // The application object is still being constructed when it is passed here, so the window may
    // keep the pointer but cannot count on every getter answering yet.
    return new MainWindow(app, nullptr);
}

ModeService* StartupFactory::createModeService()
{
    return new ModeService(nullptr);
}

SlideService* StartupFactory::createSlideService()
{
    return new SlideService(nullptr);
}

UndoService* StartupFactory::createUndoService()
{
    return new UndoService(nullptr);
}

FileService* StartupFactory::createFileService()
{
    return new FileService(nullptr);
}

KtDesktopMode_Two* StartupFactory::createDesktopMode(IApplication* app)
{
    return new KtDesktopMode_Two(app, nullptr);
}
