#include "core/ProgramFlags.h"
#include "tools/KtToolsManagement.h"
#include "tools/ToolSocket/KtTcpServer.h"
#include "tools/tests/TestableTools.h"
#include "tools/tests/ToolClient.h"
#include "tools/tests/XTestScreen.h"
#include "testsupport/CoreFixtures.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include "mainwindow/MainWindow.h"

#include "platform/Folders.h"
#include "platform/ProgramWindows.h"
#include "platform/ScreenshotFolder.h"

#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

namespace {

// The windows of this display, with what each look-up found.
class WatchedWindows : public Platform::IProgramWindows
{
public:
    WatchedWindows() : m_display(Platform::programWindows()) { Platform::setProgramWindows(this); }
    ~WatchedWindows() override { Platform::setProgramWindows(nullptr); }

    Platform::ProgramWindow findWindow(const QString& title) override
    {
        const Platform::ProgramWindow window = m_display.findWindow(title);
        found.insert(title, window);
        return window;
    }
    void hideWindow(Platform::ProgramWindow window) override { m_display.hideWindow(window); }
    void showWindow(Platform::ProgramWindow window) override { m_display.showWindow(window); }
    void setTopmost(Platform::ProgramWindow window) override { m_display.setTopmost(window); }
    QPoint pointerPosition() override { return m_display.pointerPosition(); }
    void movePointer(const QPoint& at) override { m_display.movePointer(at); }
    bool leftClick() override { return m_display.leftClick(); }
    Platform::WindowEntry foregroundWindow() override { return m_display.foregroundWindow(); }
    QList<Platform::WindowEntry> topLevelWindows() override { return m_display.topLevelWindows(); }
    QList<Platform::WindowEntry> childWindows(Platform::ProgramWindow parent) override
    {
        return m_display.childWindows(parent);
    }

    QMap<QString, Platform::ProgramWindow> found;

private:
    Platform::IProgramWindows& m_display;
};

// The board's registry and the display while a test runs: a temporary data folder with a free port
// for the link, desktop mode, and the display's windows.
struct StartWorld
{
    // Before the tool manager, whose server reads the port when it is made.
    struct Folders
    {
        explicit Folders(const QString& root) : override(root)
        {
            Platform::setProgramFolder(KtTests::programDir());
            useFreeToolLinkPort();
        }
        Platform::FoldersOverride override;
    };

    StartWorld()
        : folders(dir.path())
        , savedMode(std::exchange(boardWindowMode, 0))  // desktop mode, before the tool manager
    {
        screen.watchTopLevelWindows();
    }
    ~StartWorld() { boardWindowMode = savedMode; }

    // Starts the program of `type` and waits for it to register, be found by its title and have
    // obeyed the hide and show that the board sends it after a registration. The board also unmaps
    // and maps the window itself before: only the program's own hide counts.
    Platform::ProgramWindow start(Platform::ToolsType type, const QString& program)
    {
        if (!tools.selectTooltoShow(type))
            return 0;
        // As long as the board gives a connection to register, and a little more.
        if (!QTest::qWaitFor([&] { return tools.desktopClients().contains(int(type)); }, 40000))
            return 0;
        const Platform::ProgramWindow window = windows.found.value(program);
        return QTest::qWaitFor([&] { return obeyed(window, 1, true); }, 20000) ? window : 0;
    }

    // Closes the board's tools: the program leaves the link and ends, which takes its window
    // from the display (a program that only hung up would leave it there).
    void closeAllAndSeeItEnd(Platform::ProgramWindow window)
    {
        tools.closeAllTools();
        QTRY_VERIFY_WITH_TIMEOUT(tools.desktopClients().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(screen.windowGeometry(window).isEmpty(), 20000);
    }

    // Whether the program has hidden its window `hides` times itself and it is now shown or hidden.
    bool obeyed(Platform::ProgramWindow window, int hides, bool shown)
    {
        const QString seen = screen.mappings(window);
        return seen.count(QLatin1Char('W')) == hides && seen.endsWith(QLatin1Char(shown ? 'M' : 'W'));
    }

    QTemporaryDir dir;
    Folders folders;
    const int savedMode;
    WatchedWindows windows;
    TestableTools tools;
    XTestScreen screen;
};

} // namespace

// The board starts real tool programs, which find the link, register, are found by their title and
// obey the board's commands.
class TestToolProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void aStartedToolRegistersAndObeys_data();
    void aStartedToolRegistersAndObeys();
    void dragOnTheCurtainsLeftHandleNarrowsIt();
    void hidingTheCaptionsFrameLeavesOnlyItsText();
};

void TestToolProgramStart::aStartedToolRegistersAndObeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("program");
    QTest::newRow("clock") << int(Platform::ToolsType::Clock) << "ToolClock";
    QTest::newRow("spotlight") << int(Platform::ToolsType::Spotlight) << "ToolSpotlight";
    QTest::newRow("curtain") << int(Platform::ToolsType::Curtain) << "ToolCurtain";
    QTest::newRow("magnifier") << int(Platform::ToolsType::Magnifier) << "ToolMagnifier";
    QTest::newRow("caption") << int(Platform::ToolsType::Subtitle) << "ToolSubtitle";
    QTest::newRow("function plot") << int(Platform::ToolsType::Function) << "ToolFunction";
    QTest::newRow("chart") << int(Platform::ToolsType::Chart) << "ToolChart";
    QTest::newRow("chemistry") << int(Platform::ToolsType::Chemistry) << "ToolChemistry";
    QTest::newRow("browser") << int(Platform::ToolsType::Browser) << "ToolBrowser";
}

void TestToolProgramStart::aStartedToolRegistersAndObeys()
{
    QFETCH(int, type);
    QFETCH(QString, program);
    StartWorld world;
    QVERIFY2(world.screen.available(), "no X display with the XTest extension");
    QVERIFY(world.tools.server()->isListening());

    const Platform::ProgramWindow window = world.start(Platform::ToolsType(type), program);
    QVERIFY2(window != 0, "the tool did not register, its window was not found by its title, or it did not obey");
    QVERIFY(world.screen.isViewable(window));
    world.tools.setToolsVisible(false);
    QTRY_VERIFY2_WITH_TIMEOUT(world.obeyed(window, 2, false), qPrintable(world.screen.mappings(window)), 20000);
    QVERIFY(!world.screen.isViewable(window));
    world.tools.setToolsVisible(true);
    QTRY_VERIFY2_WITH_TIMEOUT(world.obeyed(window, 2, true), qPrintable(world.screen.mappings(window)), 20000);
    QVERIFY(world.screen.isViewable(window));

    world.closeAllAndSeeItEnd(window);
}

void TestToolProgramStart::dragOnTheCurtainsLeftHandleNarrowsIt()
{
    StartWorld world;
    QVERIFY2(world.screen.available(), "no X display with the XTest extension");
    world.screen.moveTo(QPoint(960, 540));
    // Started, it has taken the hide and show of its registration: a hide during the drag would
    // end it.
    const Platform::ProgramWindow window = world.start(Platform::ToolsType::Curtain, QStringLiteral("ToolCurtain"));
    QVERIFY(window != 0);
    // It covers the screen under the pointer.
    QCOMPARE(world.screen.windowGeometry(window), QRect(0, 0, 1920, 1080));

    // The left handle's zone is the 60 px band along the left edge.
    world.screen.drag(QPoint(30, 540), QPoint(330, 540));
    QRect narrowed;
    // The window may be seen between its move and its resize: wait for both.
    (void)QTest::qWaitFor(
        [&] {
            narrowed = world.screen.windowGeometry(window);
            return narrowed.left() >= 250 && narrowed.right() == 1919;
        },
        20000);
    QVERIFY2(narrowed.width() <= 1670 && narrowed.right() == 1919,
             qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(narrowed.x()).arg(narrowed.y()).arg(narrowed.width())
                            .arg(narrowed.height())));

    world.closeAllAndSeeItEnd(window);
}

namespace {

QImage screenImage()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The left ends and widths of the white stretches on row `y` right of the emblem, a dark icon
// stroke inside one not counted as a gap: the caption's buttons are white squares over 20 px apart.
QList<QPair<int, int>> whiteRuns(const QImage& image, int y)
{
    QList<QPair<int, int>> runs;
    int start = -1;
    int lastWhite = -100;
    for (int x = 150; x < image.width(); ++x) {
        if (image.pixel(x, y) != qRgb(255, 255, 255))
            continue;
        if (x - lastWhite > 18) {
            if (start >= 0)
                runs.append({start, lastWhite + 1 - start});
            start = x;
        }
        lastWhite = x;
    }
    if (start >= 0)
        runs.append({start, lastWhite + 1 - start});
    return runs;
}

} // namespace

// The running caption: the pointer onto its text brings the buttons; a click on the third hides
// the frame, and without a compositing manager only the text is left on the screen.
void TestToolProgramStart::hidingTheCaptionsFrameLeavesOnlyItsText()
{
    StartWorld world;
    QVERIFY2(world.screen.available(), "no X display with the XTest extension");
    world.screen.moveTo(QPoint(960, 540));
    const Platform::ProgramWindow window = world.start(Platform::ToolsType::Subtitle, QStringLiteral("ToolSubtitle"));
    QVERIFY(window != 0);
    QCOMPARE(world.screen.windowGeometry(window), QRect(0, 0, 1920, 150));

    // The text starts centred on the band's middle line and moves 1 px a tick.
    world.screen.moveTo(QPoint(960, 80));
    QList<QPair<int, int>> buttons;
    QImage framed;
    const bool pointed = QTest::qWaitFor([&] {
        framed = screenImage();
        buttons = whiteRuns(framed, 10);
        return buttons.size() == 4;
    }, 20000);
    Platform::saveScreenshot(framed, QStringLiteral("caption_framed_buttons.png"));
    QString seen;
    for (const auto& run : buttons)
        seen += QStringLiteral("%1+%2 ").arg(run.first).arg(run.second);
    QVERIFY2(pointed, qPrintable(seen));
    QCOMPARE(framed.pixel(960, 20), qRgb(255, 255, 255));  // the band's frame

    const QPoint hide(buttons[2].first + buttons[2].second / 2, 12);
    world.screen.click(hide);
    QImage textOnly;
    QVERIFY(QTest::qWaitFor([&] {
        textOnly = screenImage();
        return whiteRuns(textOnly, 10).isEmpty() && textOnly.pixel(960, 20) != qRgb(255, 255, 255);
    }, 20000));
    // Move away first: the pointer on the text would bring the frame back.
    world.screen.moveTo(QPoint(960, 600));
    Platform::saveScreenshot(textOnly, QStringLiteral("caption_text_only.png"));
    // Nothing of the band is left beside the text.
    QVERIFY(textOnly.pixel(50, 60) != qRgb(255, 255, 255));

    world.closeAllAndSeeItEnd(window);
}

KT_TEST(TestToolProgramStart)
#include "TestToolProgramStart.moc"
