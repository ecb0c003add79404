// The application object: the order of start-up, code run by events during start-up, what it
// opens at the end, and the splash pictures it chooses.
#include "core/CoreConstants.h"
#include "testsupport/CoreFixtures.h"
#include "core/Extension.h"
#include "KtTestRegistry.h"
#include "core/SplashPictures.h"
#include "app/SprelApplication.h"
#include "app/StartupFactory.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "pen/KtVavadavServerManager.h"
#include "service/BackgroundState.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "service/UndoService.h"
#include "ktpagenavigationwidget/undo/KtAddPageAction.h"
#include "ktpagenavigationwidget/undo/KtDeleteGroupAction.h"
#include "service/undo/KtPageTopicAction.h"
#include "utils/ScreenScale.h"
#include "widget/KtSplashScreen.h"
#include "toolbar/KtToolWidgetCenter.h"

#include "KtGuiWidget/KtScreenProbe.h"
#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "platform/Folders.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"
#include "platform/messages/ICopyDataReceiver.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <type_traits>
#include <vector>

namespace {

// Doubles of everything start-up builds, each writing what is done to it into one log.
class LoggingSplash : public KtSplashScreen
{
public:
    // Hands the pictures on to the real splash class and logs them with the logo's size, for
    // example "840x480" at the end of the line. The log is held by reference and must outlive the
    // splash.
    LoggingSplash(QStringList& log, const QString& mainGif, const QString& secondGif, const QPixmap& logo)
        : KtSplashScreen(mainGif, secondGif, logo), m_log(log)
    {
        m_log.append(QString("splash %1 %2 %3x%4").arg(mainGif, secondGif).arg(logo.width()).arg(logo.height()));
    }
    // The base is not called, so the order is recorded without showing a splash on the screen.
    void showSplash() override { m_log.append("showSplash"); }
    void closeSplash() override { m_log.append("closeSplash"); }

private:
    QStringList& m_log;
};

// A real main window underneath, with the steps that start-up calls on it replaced by log lines;
// only setVisible goes on to its base class.
class LoggingMainWindow : public RecordingMainWindow
{
public:
    LoggingMainWindow(IApplication* app, QStringList& log) : RecordingMainWindow(app, log), m_log(log) {}
    void initConnections() override { m_log.append("initConnections"); }
    void setOpenRunFilePath(const QString& path, bool flag) override
    {
        // The flag is printed as a number, so false appears as the 0 at the end of the expected
        // line.
        m_log.append(QString("setOpenRunFilePath %1 %2").arg(path).arg(flag));
    }
    void checkRecoverDocuments() override { m_log.append("checkRecoverDocuments"); }
    void setVisible(bool visible) override
    {
        // Logged before the base class shows the window, so state and position are those that
        // start-up has set, not what the window system makes of them. Hiding leaves no line.
        if (visible)
            m_log.append(QString("show maximized %1 at %2,%3").arg(windowState() & Qt::WindowMaximized ? "yes" : "no")
                             .arg(pos().x()).arg(pos().y()));
        RecordingMainWindow::setVisible(visible);
    }

private:
    QStringList& m_log;
};

// Logs each call before passing it on, so the lines stand in the order in which the calls begin,
// even if the real service triggers others.
template <typename Service>
class LoggingService : public Service
{
public:
    LoggingService(QStringList& log, const char* name) : m_log(log), m_name(name) {}
    bool setApplication(IApplication* app) override
    {
        m_log.append(m_name + " setApplication");
        return Service::setApplication(app);
    }
    void initialize() override
    {
        m_log.append(m_name + " initialize");
        // The file service's own set-up makes folders and threads, which this test does not need.
        if constexpr (!std::is_same_v<Service, FileService>)
            Service::initialize();
    }

private:
    QStringList& m_log;
    QString m_name;
};

// Keeps its own reference to the log because the one in LoggingService is private. The slot only
// logs, so the test can emit the signal with made-up ids.
class LoggingSlideService : public LoggingService<SlideService>
{
public:
    explicit LoggingSlideService(QStringList& log) : LoggingService(log, "SlideService"), m_log(log) {}
    void onReadSlideFinished(QString slideId, QString newSlideId) override
    {
        m_log.append(QString("onReadSlideFinished %1 %2").arg(slideId, newSlideId));
    }

private:
    QStringList& m_log;
};

class LoggingDesktopMode : public KtDesktopMode_Two
{
public:
    LoggingDesktopMode(IApplication* app, QStringList& log) : KtDesktopMode_Two(app), m_log(log), m_app(app) {}
    void initToolBar() override
    {
        // The cast holds because the factory is used by SprelApplication::create, whose object is
        // the application passed in.
        auto* app = static_cast<SprelApplication*>(m_app);
        // Looks the window up at the moment the tool bar is built. The expected "no" fixes that
        // registration comes after this step.
        m_log.append(QString("initToolBar, main window registered: %1")
                         .arg(app->extension()->getAddress(Core::kMainWindowExtensionKey) ? "yes" : "no"));
    }
    void on_desktop_slot(int slot) override { m_log.append(QString("on_desktop_slot %1").arg(slot)); }

private:
    QStringList& m_log;
    IApplication* m_app;
};

// Builds the doubles of one start-up; they outlive the application object and are deleted with this.
class LoggingFactory : public StartupFactory
{
public:
    // Declared before the objects that refer to it, so it is destroyed after them.
    QStringList log;
    // Runs at every pass of the event loop from the main window's creation on.
    std::function<void(IApplication*)> duringStartUp;

    // Unlike the other creators, this one gives ownership away: the caller deletes the splash.
    std::unique_ptr<KtSplashScreen> createSplashScreen(const QString& mainGif, const QString& secondGif,
                                                       const QPixmap& logo) override
    {
        return std::make_unique<LoggingSplash>(log, mainGif, secondGif, logo);
    }
    MainWindow* createMainWindow(SprelApplication* app) override
    {
        // The count shows that the commands are already loaded when the window is made.
        log.append(QString("createMainWindow with %1 commands").arg(app->getButtonInfos().size()));
        if (duringStartUp) {
            // The timer starts before the window is constructed, so event passes during its
            // construction are covered too. An interval of 0 fires at each pass of the loop.
            m_timer = std::make_unique<QTimer>();
            QObject::connect(m_timer.get(), &QTimer::timeout, [this, app] { duringStartUp(app); });
            m_timer->start(0);
        }
        return own(new LoggingMainWindow(app, log));
    }
    ModeService* createModeService() override { return own(new LoggingService<ModeService>(log, "ModeService")); }
    SlideService* createSlideService() override { return own(new LoggingSlideService(log)); }
    UndoService* createUndoService() override { return own(new LoggingService<UndoService>(log, "UndoService")); }
    FileService* createFileService() override { return own(new LoggingService<FileService>(log, "FileService")); }
    KtDesktopMode_Two* createDesktopMode(IApplication* app) override { return own(new LoggingDesktopMode(app, log)); }

    // Deleting the timer ends the calls. The timer's function holds a bare application pointer, so
    // this has to happen before the application is destroyed.
    void stopEvents() { m_timer.reset(); }

private:
    template <typename T>
    T* own(T* object)
    {
        m_objects.emplace_back(object);
        return object;
    }

    std::unique_ptr<QTimer> m_timer;
    std::vector<std::unique_ptr<QObject>> m_objects;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsInTheFixedOrder();
    void eventsDuringStartUpFindNullServices();
    void opensTheStartUpDocumentOrChecksForRecovery_data();
    void opensTheStartUpDocumentOrChecksForRecovery();
    void cleanupDeletesTheRegistryOnce();
    void splashPictures_data();
    void splashPictures();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Platform::FoldersOverride> m_folders;
    // Start-up changes the global screen rectangle; the value from before the test is kept here
    // and put back in cleanup.
    QRect m_savedScreen;
};

void TestStartup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folders = std::make_unique<Platform::FoldersOverride>(m_dir->path());
    m_savedScreen = g_screenRect;
}

void TestStartup::cleanup()
{
    // Done here and not at the end of a test, because cleanup also runs after a failed check has
    // left the test early.
    KtScreenProbe::clearScreenOverride();
    g_screenRect = m_savedScreen;
    m_folders.reset();
    m_dir.reset();
}

void TestStartup::buildsInTheFixedOrder()
{
    // The cursor is on a second screen: the program is laid out for it and opens there.
    const QRect second(1920, 0, 2560, 1440);
    KtScreenProbe::setScreenOverride(second);
    // Declared before its window, so it is still there for messages that arrive until the window
    // is gone. The window stays open to the end of the test because the Result holds it.
    StandInServer server;
    Result<std::unique_ptr<Platform::ICopyDataReceiver>> serverWindow = Platform::copyDataChannel().createReceiver(
        QLatin1String(Platform::BoardLink::kServerReceiverTitle), &server);
    QVERIFY2(serverWindow, qPrintable(serverWindow.error()));

    // Declared before the application, so the application is destroyed first and never uses
    // doubles that are already deleted.
    LoggingFactory factory;
    std::unique_ptr<SprelApplication> app(SprelApplication::create(true, QString(), nullptr, factory));

    // The two paths are joined by the space from the log format. The 4k names match the
    // wide-screen row of splashPictures, and the ending _2 matches software version 2, the default
    // when no Config.ini exists.
    const QString gif = ":/svg/images/svg/startup/SplashScreen4k1_2.gif :/svg/images/svg/startup/SplashScreen4k2.gif";
    // The whole log is compared, so an extra, missing or swapped step fails. Each service gets its
    // application before it is initialized, and the splash closes before the window is shown.
    QCOMPARE(factory.log, (QStringList{
        "splash " + gif + " 840x480", "showSplash",
        "createMainWindow with 119 commands",
        "ModeService setApplication", "ModeService initialize",
        "SlideService setApplication", "SlideService initialize",
        "UndoService setApplication", "UndoService initialize",
        "FileService setApplication", "FileService initialize",
        "initConnections",
        "initToolBar, main window registered: no",
        "closeSplash",
        "show maximized yes at 1920,0",
        "checkRecoverDocuments"}));
    QCOMPARE(g_screenRect, second);

    // What was built, and how it is wired.
    auto* window = qobject_cast<MainWindow*>(app->getMainWindow());
    QVERIFY(window);
    // The registry returns a bare address, so this holds only if it was stored as a MainWindow
    // pointer; the address of another base class could differ.
    QCOMPARE(reinterpret_cast<MainWindow*>(app->extension()->getAddress(Core::kMainWindowExtensionKey)), window);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The minimum size comes from the primary screen, not from the overridden one. An available
    // area of 1920x1040 would give 960x1010.
    QCOMPARE(window->minimumSize(), QSize(available.width() / 2, available.height() - 30));
    QVERIFY(app->getModeService() && app->getSlideService() && app->getUndoService() && app->getFileService());
    QCOMPARE(app->getModeService()->getApplication(), app.get());
    // Drops the start-up lines so that only the effect of the two signals is compared.
    factory.log.clear();
    // Both slots must run during the emit itself, since the log is compared without a pass of the
    // event loop.
    emit window->on_desktop_signal(3);
    emit app->getFileService()->signal_readFinished("old", "new");
    QCOMPARE(factory.log, (QStringList{"on_desktop_slot 3", "onReadSlideFinished old new"}));
    // A page link goes through the navigator to its page.
    KtPageNavigationWidget* pages = window->getPageNavigationWidget();
    pages->addDefaultPage();
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    Slide* first = window->getBoard()->getSlideById(pages->getPageId(0));
    // The page added last is the current one. Without this check the jump below could pass without
    // changing anything.
    QVERIFY(first && window->getBoard()->currentSlide() != first);
    // The signal counts pages from 1, while getPageId counts from 0, so 1 leads to the page at
    // index 0.
    emit app->getSlideService()->sgGotoSlide(1);
    QCOMPARE(window->getBoard()->currentSlide(), first);

    // Last step: the device-server link asks for the pen trays from its own receiver window.
    QTRY_COMPARE(server.received.size(), 1);
    QCOMPARE(Platform::BoardLink::commandNumber(server.received[0]).valueOr(0), Platform::BoardLink::kCmdGetPenStatus);
    // The message carries the sender's window handle; it must be the link's own receiver window.
    QCOMPARE(server.received[0].wParam,
             Platform::windowHandleForTitle(QLatin1String(Platform::BoardLink::kIwbReceiverTitle)));
}

void TestStartup::eventsDuringStartUpFindNullServices()
{
    // Every caller that an event can reach while start-up runs, exercised at each pass of the
    // event loop between the steps.
    QStringList phases;
    LoggingFactory factory;
    factory.duringStartUp = [&phases](IApplication* app) {
        const QString phase = QString("mode %1, file %2, desktop %3")
                                  .arg(app->getModeService() != nullptr)
                                  .arg(app->getFileService() != nullptr)
                                  .arg(app->getDesktopMode() != nullptr);
        // Records a phase only when it changes, so many passes in one state give one entry, such
        // as "mode 1, file 1, desktop 0".
        if (phases.isEmpty() || phases.last() != phase)
            phases.append(phase);
        const KtPageRecord page{"Anonymous", "p1", "", 0};
        // The actions get only the application and are called without a check here, so they must
        // cope with absent services themselves.
        KtAddPageAction addPage(app, page);
        addPage.redo();
        addPage.undo();
        KtDeleteGroupAction deleteGroup(app, {KtGroupRecord{"G", "", 0, {"p1"}, {""}, {QPixmap()}}}, page);
        deleteGroup.undo();
        deleteGroup.redo();
        KtPageTopicAction background(app, new BackgroundState, new BackgroundState, 0, nullptr);
        background.undo();
        background.redo();
        // The cast gives null until the window is known to the application, and the call is then
        // skipped.
        if (auto* window = qobject_cast<MainWindow*>(app->getMainWindow()))
            window->getToolWidgetCenter()->selectModeTool(6, true);
        // These calls go straight to the service, so the test has to check for null itself, unlike
        // with the actions above.
        if (ModeService* mode = app->getModeService()) {
            mode->onPencil(Qt::red, 3, Q_CANVAS_ENUM::SceneDisplay_Main);
            mode->onPencil(Qt::red, 3, Q_CANVAS_ENUM::SceneDisplay_Desktop);
            mode->insertImage(QString(), QPointF(), true);
            mode->switchToSelectTool();
        }
        if (UndoService* undo = app->getUndoService()) {
            undo->undo(Q_CANVAS_ENUM::SceneDisplay_Main);
            undo->canRedo(Q_CANVAS_ENUM::SceneDisplay_Desktop);
        }
    };

    std::unique_ptr<SprelApplication> app(SprelApplication::create(true, QString(), nullptr, factory));
    // Stops the calls before the checks, and before the application that they use is destroyed.
    factory.stopEvents();

    // The calls ran before the services existed, before desktop mode existed, and once all
    // were there; none of them failed.
    QCOMPARE(phases.first(), QString("mode 0, file 0, desktop 0"));
    QVERIFY(phases.contains("mode 1, file 1, desktop 0"));
    QCOMPARE(phases.last(), QString("mode 1, file 1, desktop 1"));
}

void TestStartup::opensTheStartUpDocumentOrChecksForRecovery_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("call");
    // The file does not have to exist, as the main window's double only logs the path.
    QTest::newRow("a document: opened, not checked for recovery")
        << "/lessons/Brüche.KTF" << "setOpenRunFilePath /lessons/Brüche.KTF 0";
    QTest::newRow("no document: the recovery check") << "" << "checkRecoverDocuments";
}

void TestStartup::opensTheStartUpDocumentOrChecksForRecovery()
{
    QFETCH(QString, path);
    LoggingFactory factory;
    std::unique_ptr<SprelApplication> app(SprelApplication::create(true, path, nullptr, factory));
    // Guards the two accesses at the end of the log below.
    QVERIFY(factory.log.size() > 2);
    // The window must already be shown when the document is opened or the recovery check starts.
    QVERIFY(factory.log.at(factory.log.size() - 2).startsWith("show maximized"));
    QTEST(factory.log.last(), "call");
}

void TestStartup::cleanupDeletesTheRegistryOnce()
{
    LoggingFactory factory;
    std::unique_ptr<SprelApplication> app(SprelApplication::create(true, QString(), nullptr, factory));
    QVERIFY(app->extension());
    // Calls the slot by name, at once because both are in the same thread; the result is false if
    // no such slot can be invoked.
    QVERIFY(QMetaObject::invokeMethod(app.get(), "cleanup"));
    // The pointer must be null afterwards, so that the destructor finds nothing left to delete.
    QVERIFY(app->extension() == nullptr);
    app.reset();   // the sanitiser build fails on a second deletion
}

void TestStartup::splashPictures_data()
{
    QTest::addColumn<int>("startLogo");
    QTest::addColumn<int>("softVersion");
    QTest::addColumn<float>("widthFactor");
    QTest::addColumn<QStringList>("pictures");   // main animation, second animation, logo
    const QString dir = ":/svg/images/svg/startup/";
    // The software version becomes the ending of the main animation's name: 2 gives
    // SplashScreen1_2.gif, and 3 in the next row gives the ending 1_3.
    QTest::newRow("own picture") << 1 << 2 << 1.0f
                                 << QStringList{dir + "SplashScreen1_2.gif", dir + "SplashScreen2.gif",
                                                dir + "SplashScreen.svg"};
    // The width factor switches both animations to their 4k files but leaves the logo as it is.
    QTest::newRow("own picture on a wide screen")
        << 1 << 3 << 1.3333334f
        << QStringList{dir + "SplashScreen4k1_3.gif", dir + "SplashScreen4k2.gif", dir + "SplashScreen.svg"};
    // Start logo 0 changes only the logo; the animations are the same as for 1.
    QTest::newRow("neutral picture") << 0 << 2 << 1.0f
                                     << QStringList{dir + "SplashScreen1_2.gif", dir + "SplashScreen2.gif",
                                                    dir + "SplashScreenNeutral.svg"};
    QTest::newRow("partner picture, no animation")
        << 2 << 2 << 1.0f << QStringList{"", "", dir + "SplashScreenBRISEL.svg"};
    // An unknown value gives three empty names instead of falling back to the default picture.
    QTest::newRow("any other value: nothing") << 7 << 2 << 1.0f << QStringList{"", "", ""};
}

void TestStartup::splashPictures()
{
    QFETCH(int, startLogo);
    QFETCH(int, softVersion);
    QFETCH(float, widthFactor);
    const SplashPictures chosen = SplashPictures::choose(startLogo, softVersion, widthFactor);
    // The extra parentheses keep the macro from splitting the list at its commas.
    QTEST((QStringList{chosen.mainGif, chosen.secondGif, chosen.logo}), "pictures");
}

KT_TEST(TestStartup)
#include "TestStartup.moc"
