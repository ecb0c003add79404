/*
 * Constructs the concrete objects the program starts with: splash screen, main window, the four
 * services and desktop mode. The splash belongs to the caller through its unique_ptr; the others
 * are plain pointers without a Qt parent, so no parent deletes them. The services are built
 * without the application object, which they must be given afterwards.
 */
#include "StartupParts.h"

#include "MainWindow.h"
#include "SprelApplication.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "service/UndoService.h"
#include "widget/KtSplashScreen.h"

std::unique_ptr<KtSplashScreen> StartupParts::createSplashScreen(const QString& mainGif, const QString& secondGif,
                                                                 const QPixmap& logo)
{
    return std::make_unique<KtSplashScreen>(mainGif, secondGif, logo);
}

MainWindow* StartupParts::createMainWindow(SprelApplication* app)
{
    return new MainWindow(app, nullptr);
}

ModeService* StartupParts::createModeService()
{
    return new ModeService(nullptr);
}

SlideService* StartupParts::createSlideService()
{
    return new SlideService(nullptr);
}

UndoService* StartupParts::createUndoService()
{
    return new UndoService(nullptr);
}

FileService* StartupParts::createFileService()
{
    return new FileService(nullptr);
}

KtDesktopMode_Two* StartupParts::createDesktopMode(IApplication* app)
{
    return new KtDesktopMode_Two(app, nullptr);
}
