/*
 * Builds the whole board program in one constructor and then serves as the access point to its
 * parts. The order is splash, main window, services and desktop mode, then service set-up, then
 * the signal wiring, and last the window on screen. create() runs that constructor and only
 * afterwards opens the document or the recovery check. The getters hand out the main window under
 * its different interfaces, and the closing calls go through it or through Qt's window list.
 */
#include "app/SprelApplication.h"

#include "core/ButtonCatalogue.h"
#include "core/CoreConstants.h"
#include "core/Extension.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "mainwindow/MainWindow.h"
#include "core/SplashPictures.h"
#include "app/StartupFactory.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "pen/DrawingStateMgr.h"
#include "pen/KtVavadavServerManager.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "service/UndoService.h"
#include "utils/ScreenScale.h"
#include "widget/KtSplashScreen.h"
#include "KtSvgTransformPng.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "canvas/IElement.h"
#include "utils/ScreenFill.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The restored main window is this much shorter than the primary screen's available area.
constexpr int kWindowHeightMargin = 30;

// Between the steps of start-up, so that the splash keeps playing and pending events run.
void processEvents()
{
    QCoreApplication::processEvents();
}

QPixmap splashLogo(const QString& svg)
{
    // Without a logo the splash gets a null pixmap. Otherwise width and height are scaled by
    // separate factors, so the picture's proportions follow the screen's.
    if (svg.isEmpty())
        return QPixmap();
    const QSize size(KtScaleRule::scaled(Core::kSplashDesignWidth, getScreenWidthFactor()),
                     KtScaleRule::scaled(Core::kSplashDesignHeight, getScreenHeightFactor()));
    return KtSvgTransformPng::instance()->toPixmap(svg, size);
}

// Service setup in two stages: the application pointer first, then the service's own set-up.
template <typename Service>
void attach(Service* service, IApplication* app)
{
    service->setApplication(app);
    processEvents();
    service->initialize();
    processEvents();
}

StartupFactory& programFactory()
{
    // Built on first use and kept until the program ends, so the reference stays valid for the
    // default constructor and for create(), which share this one factory.
    static StartupFactory s_factory;
    return s_factory;
}

} // namespace

SprelApplication::SprelApplication()
    : SprelApplication(programFactory())
{
}

// Events are processed between the steps, so slots and timers can run while this object is only
// half built; whatever they reach must already have been created above that point.
SprelApplication::SprelApplication(StartupFactory& factory)
{
    // Every size from here on is scaled for the screen the program starts on.
    measureDesignScreen();

    const SplashPictures pictures = SplashPictures::choose(SettingsFiles::startLogo(), SettingsFiles::softVersion(),
                                                           getScreenWidthFactor());
    std::unique_ptr<KtSplashScreen> splash =
        factory.createSplashScreen(pictures.mainGif, pictures.secondGif, splashLogo(pictures.logo));
    splash->showSplash();

    ButtonCatalogue::build(m_buttonInfos, m_buttonIds);
    processEvents();
    m_pExtension = std::make_unique<Extension>();
    processEvents();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect available = primary ? primary->availableGeometry() : QRect();
    processEvents();

    m_pMainWindow = factory.createMainWindow(this);
    processEvents();
    // An available area of 1920 by 1040 gives a minimum size of 960 by 1010 and a size of 1920 by
    // 1010.
    m_pMainWindow->setMinimumSize(available.width() / 2, available.height() - kWindowHeightMargin);
    m_pMainWindow->resize(available.width(), available.height() - kWindowHeightMargin);
    processEvents();
    processEvents();

    m_pModeService = factory.createModeService();
    processEvents();
    m_pSlideService = factory.createSlideService();
    processEvents();
    m_pUndoService = factory.createUndoService();
    processEvents();
    m_pFileService = factory.createFileService();
    processEvents();
    m_pDesktopMode = factory.createDesktopMode(this);
    processEvents();

    // Desktop mode and the main window hand over to each other by signals: on_board_signal brings
    // the board back, on_desktop_signal leaves it.
    connect(m_pDesktopMode, &KtDesktopMode_Two::on_board_signal, m_pMainWindow, &MainWindow::on_board_slot);
    processEvents();
    connect(m_pMainWindow, &MainWindow::on_desktop_signal, m_pDesktopMode, &KtDesktopMode_Two::on_desktop_slot);
    connect(m_pMainWindow, &MainWindow::changeTavroConfig, m_pDesktopMode, &KtDesktopMode_Two::onChangeTavroConfig);
    processEvents();

    // Set-up starts only when all four services, the main window and desktop mode exist.
    // initConnections() must stay below the last of these calls, as it relies on initialised
    // services.
    attach(m_pModeService, this);
    attach(m_pSlideService, this);
    attach(m_pUndoService, this);
    attach(m_pFileService, this);

    m_pMainWindow->initConnections();
    processEvents();
    m_pDesktopMode->initToolBar();
    processEvents();
    m_pExtension->setAddress(QLatin1String(Core::kMainWindowExtensionKey), m_pMainWindow);
    processEvents();
    // A finished read goes from the file service to the slide service, whose sgGotoSlide then
    // turns the main window to a page by its 1-based number.
    connect(m_pFileService, &FileService::signal_readFinished, m_pSlideService, &SlideService::onReadSlideFinished);
    processEvents();
    connect(m_pSlideService, &SlideService::sgGotoSlide, m_pMainWindow, &MainWindow::onGotoPage);
    processEvents();

    splash->closeSplash();
    splash.reset();

    // The sizes above came from the primary screen, but the window opens on the screen under the
    // cursor. The move comes first because a window is maximised on the screen it is on.
    m_pMainWindow->move(KtScreenProbe::screenUnderCursor().topLeft());
    ScreenFill::showMaximized(*m_pMainWindow);

    KtVavadavServerManager::instance()->initPentray();
}

SprelApplication::~SprelApplication() = default;

SprelApplication* SprelApplication::create(bool flag, const QString& documentPath, SprelApplication* previous)
{
    return create(flag, documentPath, previous, programFactory());
}

// The flag and the previous object are ignored. The path is stored after construction, so nothing
// in the constructor can depend on it, and opening waits until every part is wired. The object is
// never deleted here.
SprelApplication* SprelApplication::create(bool, const QString& documentPath, SprelApplication*,
                                           StartupFactory& factory)
{
    auto* app = new SprelApplication(factory);
    app->m_strDocumentPath = documentPath;
    app->openAtStart();
    return app;
}

void SprelApplication::openAtStart()
{
    if (!m_strDocumentPath.isEmpty())
        m_pMainWindow->setOpenRunFilePath(m_strDocumentPath, false);
    else
        m_pMainWindow->checkRecoverDocuments();
}

void SprelApplication::openDocument(const QString& path)
{
    m_pMainWindow->setOpenRunFilePath(path, true);
}

void SprelApplication::raiseMainWindow()
{
    m_pMainWindow->show();
    m_pMainWindow->raise();
}

// Builds a further complete application object with its own window and services. The empty path
// sends it to the recovery check.
IApplication* SprelApplication::createApplication(bool flag)
{
    return create(flag, QString(), this);
}

QWidget* SprelApplication::getMainWindow()
{
    return m_pMainWindow;
}

Board* SprelApplication::getBoard()
{
    // The main window's constructor already receives this object, before m_pMainWindow is
    // assigned; the test is for calls that come that early.
    return m_pMainWindow ? m_pMainWindow->getBoard() : nullptr;
}

IPages* SprelApplication::getPages()
{
    return m_pMainWindow ? m_pMainWindow->getPageNavigationWidget() : nullptr;
}

IPopups* SprelApplication::getPopups()
{
    return m_pMainWindow;
}

IBoardWindow* SprelApplication::getBoardWindow()
{
    return m_pMainWindow;
}

IPagePlay* SprelApplication::getPagePlay()
{
    return m_pMainWindow;
}

IDrawingTools* SprelApplication::getDrawingTools()
{
    return DrawingStateMgr::instance();
}

QObject* SprelApplication::getDesktopMode()
{
    return m_pDesktopMode;
}

QMap<QString, QVariant>& SprelApplication::getVariantMap()
{
    // One map for the whole program, shared by all application objects; callers get a reference,
    // so what they write stays.
    static QMap<QString, QVariant> s_values;
    return s_values;
}

QString SprelApplication::getVersion()
{
    return QLatin1String(Core::kVersionSuffix);
}

QString SprelApplication::getApplicationName()
{
    return QLatin1String(Core::kApplicationName);
}

QString SprelApplication::getProductName()
{
    return QLatin1String(Core::kProductName);
}

QString SprelApplication::getCopyrightYears()
{
    return QLatin1String(Core::kCopyrightYears);
}

// Has no effect; sendBroadcast() is the call that reaches receivers.
void SprelApplication::notifyAll(const QString&, const QString&, const QString&) {}

void SprelApplication::sendBroadcast(const QString& a, const QString& b, const QString& c)
{
    emit broadcast(a, b, c);
}

void SprelApplication::cleanup()
{
    // Drops the extension with the main window's entry in it; the window itself stays. A second
    // call finds nothing left to delete.
    m_pExtension.reset();
}

void SprelApplication::closeWindow()
{
    m_pMainWindow->close();
}

void SprelApplication::exit()
{
    // Asks the windows to close rather than ending the event loop directly, so a window that
    // refuses its close event keeps the program running.
    QApplication::closeAllWindows();
}
