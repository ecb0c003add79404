// Help, Manual on a real X server with the help file this build compiles: the board's menu starts
// the desktop's help viewer on the teacher's guide, whose window shows; a picture of it goes to the
// screenshot folder (manual.png). The viewer ends with the board's menu.

#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "widget/KtSvgTextButtonWidget.h"

#include "platform/ProgramWindows.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

namespace {

constexpr int kHelpEntry = 76;     // the menu's Help page
constexpr int kManualEntry = 77;   // its Manual entry
constexpr int kViewerStartMs = 60000;

// The help viewer's window showing the guide: its title names the guide's title.
Platform::WindowEntry guideWindow()
{
    for (const Platform::WindowEntry& window : Platform::programWindows().topLevelWindows())
        if (window.shown && window.title.contains(QStringLiteral("the teacher's guide")) && window.geometry.width() > 100)
            return window;
    return {};
}

} // namespace

class TestManual : public QObject
{
    Q_OBJECT

private slots:
    void manualOpensInTheHelpViewer();
};

void TestManual::manualOpensInTheHelpViewer()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_manual_xvfb opens the help viewer.");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xchm")).isEmpty(), "xchm (scripts/packages-run.txt) is not installed");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    {
        MainWindowWorld world(screen);
        // The guide where the build compiled it, beside the programs.
        Platform::setProgramFolder(KtTests::programDir());
        QVERIFY(QFileInfo::exists(KtTests::programDir() + QStringLiteral("/Sprel Pro V2.0(1033).chm")));
        world.start();
        world.showAt(screen);
        KtMenuWidget* menu = world.window->getMenuWidget();
        world.window->showSecondWidget(MainWindow::PopupMenuPanel, false);
        QTest::mouseClick(menu->topEntry(kHelpEntry)->getToolButton(), Qt::LeftButton);
        QTest::mouseClick(menu->childEntry(kManualEntry)->getToolButton(), Qt::LeftButton);

        QTRY_VERIFY2_WITH_TIMEOUT(guideWindow().window != 0, "the help viewer showed no window with the guide", kViewerStartMs);
        shootScreenArea(guideWindow().geometry, QStringLiteral("manual.png"));
    }
    // The menu's viewer ends with it.
    QTRY_VERIFY_WITH_TIMEOUT(guideWindow().window == 0, 30000);
}

KT_TEST(TestManual)

#include "TestManual.moc"
