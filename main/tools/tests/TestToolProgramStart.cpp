#include "tools/KtToolsManagement.h"
#include "tools/ToolSocket/KtTcpServer.h"
#include "tools/tests/TestableTools.h"
#include "tools/tests/ToolClient.h"
#include "testsupport/CoreFixtures.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include "mainwindow/MainWindow.h"

#include "platform/Folders.h"
#include "platform/ProgramWindows.h"

#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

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

    QMap<QString, Platform::ProgramWindow> found;

private:
    Platform::IProgramWindows& m_display;
};

} // namespace

// The board starts a real tool program, which finds the link, registers and is found by its title.
class TestToolProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void aStartedToolRegistersAndQuitsWhenTold();
};

void TestToolProgramStart::aStartedToolRegistersAndQuitsWhenTold()
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    Platform::setProgramFolder(KtTests::programDir());
    useFreeToolLinkPort();
    const int savedMode = boardWindowMode;
    const auto restoreMode = qScopeGuard([&] { boardWindowMode = savedMode; });
    boardWindowMode = 0;
    WatchedWindows windows;
    TestableTools tools;
    QVERIFY(tools.server()->isListening());

    QVERIFY(tools.selectTooltoShow(Platform::ToolsType::Clock));
    QTRY_VERIFY_WITH_TIMEOUT(tools.desktopClients().contains(int(Platform::ToolsType::Clock)), 20000);
    QVERIFY(windows.found.contains("ToolClock"));
    QVERIFY2(windows.found.value("ToolClock") != 0, "the tool's window was not found by its title");

    tools.closeAllTools();
    QTRY_VERIFY_WITH_TIMEOUT(tools.desktopClients().isEmpty(), 10000);
}

KT_TEST(TestToolProgramStart)
#include "TestToolProgramStart.moc"
