// The browser and the web-page tools on an Xvfb screen, with their pictures for a person to look at:
// the browser on its start page and with its capture menu over a selection, and the chart,
// chemistry and function-plot tools on their pages from the program folder of this build, each
// placed on the screen, titled and closed by real input without a window manager.
#include "KtTestNetwork.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "DrawingToolWorld.h"
#include "BrowserResources.h"
#include "KtBrowser.h"
#include "KtLineEdit.h"
#include "KtScreenCapture.h"
#include "TSWebView.h"
#include "ToolChart.h"
#include "ToolChemistry.h"
#include "ToolFunction.h"
#include "XTestScreen.h"

#include "platform/FakeTouchKeyboard.h"
#include "platform/Folders.h"
#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QToolButton>
#include <QWebFrame>
#include <QtTest>

namespace {

const QRect kScreen(0, 0, 1920, 1080);

void shootArea(const QRect& area, const QString& name)
{
    QVERIFY(KtTests::windowsSettled());
    const QImage shot = Platform::X11ScreenGrab().grab(area).toImage();
    QVERIFY(!shot.isNull());
    Platform::saveScreenshot(shot, name);
}

} // namespace

class TestWebToolScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void browser();
    void webTools_data();
    void webTools();
};

void TestWebToolScreens::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The pictures come from an X server (test_webtools_screens_xvfb).");
    qRegisterMetaType<MenuClickedType>("MenuClickedType");
}

void TestWebToolScreens::browser()
{
    DrawingToolWorld world(kScreen, kScreen);
    world.setProgramName(QStringLiteral("ToolBrowser"));
    Platform::FakeTouchKeyboard keyboard;
    KtTests::RefusingNetwork network;
    KtBrowser window;
    window.webView()->page()->setNetworkAccessManager(&network);
    // Once more through the refusing network: the first load began on the engine's own.
    window.webView()->setHtml(BrowserSearchBar::startPageHtml(QLatin1String(BrowserResources::kStartAnimation)), QUrl());
    window.centerOnCursorScreen();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    shootArea(window.geometry(), QStringLiteral("browser_start_page.png"));

    window.searchEdit()->setText(QStringLiteral("volcano"));
    window.cutButton()->click();
    KtScreenCapture& capture = *window.screenCapture();
    QVERIFY(QTest::qWaitForWindowExposed(&capture));
    sendMouse(capture, QEvent::MouseButtonPress, QPoint(180, 150));
    sendMouse(capture, QEvent::MouseMove, QPoint(620, 460), Qt::NoButton, Qt::LeftButton);
    capture.repaint();
    sendMouse(capture, QEvent::MouseButtonRelease, QPoint(620, 460));
    capture.repaint();
    QTRY_VERIFY(capture.menu()->isVisible());
    shootArea(window.geometry(), QStringLiteral("browser_capture_menu.png"));
    capture.onExitCapture();
    QVERIFY(network.requests.isEmpty());
}

void TestWebToolScreens::webTools_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("chart") << "ToolChart" << "chart_tool.png" << "Chart" << "icon";
    QTest::newRow("chemistry") << "ToolChemistry" << "chemistry_tool.png" << "Chemistry" << "Escape";
    QTest::newRow("function plot") << "ToolFunction" << "function_tool.png" << "Function plot" << "Alt+F4";
}

void TestWebToolScreens::webTools()
{
    QFETCH(QString, program);
    QFETCH(QString, picture);
    DrawingToolWorld world(kScreen, kScreen);
    world.setProgramName(program);
    const QString previousFolder = Platform::programFolder();
    Platform::setProgramFolder(KtTests::programDir());
    std::unique_ptr<WebToolWindow> window;
    if (program == QLatin1String("ToolChart"))
        window = std::make_unique<ToolChart>(KtWebkitsTool::instance()->readWidgetConfig(KtWebkitsTool::Chart), QStringLiteral("1033"));
    else if (program == QLatin1String("ToolChemistry"))
        window = std::make_unique<ToolChemistry>(KtWebkitsTool::instance()->readWidgetConfig(KtWebkitsTool::Chemistry), QStringLiteral("1033"));
    else
        window = std::make_unique<ToolFunction>(KtWebkitsTool::instance()->readWidgetConfig(KtWebkitsTool::Function), QStringLiteral("1033"));
    Platform::setProgramFolder(previousFolder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWebFrame* frame = window->view()->page()->mainFrame();
    QTRY_VERIFY(frame->evaluateJavaScript(QStringLiteral("typeof toolLanguage === 'number'")).toBool());
    // The chemistry tool with an element chosen, as a teacher would show it.
    frame->evaluateJavaScript(QStringLiteral("var c = document.getElementById('element26'); if (c) c.click();"));
    window->repaint();
    shootArea(window->geometry(), picture);

    // Where a teacher finds it, named for the teacher, and closed without a window manager.
    QCOMPARE(window->geometry().center(), kScreen.center());
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    QFETCH(QString, title);
    QFETCH(QString, closedBy);
    QCOMPARE(window->toolTitle(), title);
    const QRect placed = window->geometry();
    if (closedBy == QLatin1String("icon")) {
        screen.click(placed.topRight() + QPoint(-15, 13));
    } else {
        // Into the page first, as a teacher would have been working in it.
        screen.click(placed.center());
        QVERIFY(screen.pressKeys(closedBy == QLatin1String("Escape") ? QStringList{"Escape"}
                                                                      : QStringList{"Alt_L", "F4"}));
    }
    QTRY_COMPARE(world.quits.count(), 1);
}

KT_TEST(TestWebToolScreens)
#include "TestWebToolScreens.moc"
