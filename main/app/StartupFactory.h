#pragma once
// Makes the objects that the application object builds at start-up. The program uses this class
// as it stands; a test derives from it to put recording doubles in place of the splash, the main
// window, the services and desktop mode. Used only while the application object is constructed.

#include <QPixmap>
#include <QString>

#include <memory>

class FileService;
class IApplication;
class KtDesktopMode_Two;
class KtSplashScreen;
class MainWindow;
class ModeService;
class SlideService;
class SprelApplication;
class UndoService;

class StartupFactory
{
public:
    virtual ~StartupFactory() = default;

    virtual std::unique_ptr<KtSplashScreen> createSplashScreen(const QString& mainGif, const QString& secondGif,
                                                               const QPixmap& logo);
    // The objects below live until the process ends; nothing deletes them.
    virtual MainWindow* createMainWindow(SprelApplication* app);
    virtual ModeService* createModeService();
    virtual SlideService* createSlideService();
    virtual UndoService* createUndoService();
    virtual FileService* createFileService();
    virtual KtDesktopMode_Two* createDesktopMode(IApplication* app);
};
