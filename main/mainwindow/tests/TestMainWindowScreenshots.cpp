// Pictures of the main window for a person to look at, taken from the screen of a real X server
// at the two screen sizes the CTest entries start Xvfb with: the window alone on its first page,
// and with the pens popup pinned and the page navigator open.
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"
#include "KtTestRegistry.h"
#include "core/Startup.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "toolbar/KtToolWidgetCenter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

class TestMainWindowScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void mainWindow();
};

void TestMainWindowScreenshots::mainWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_mainwindow_screens entries take these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The program's own style sheet gives the panels their look.
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    MainWindowWorld world(screen);
    world.start();
    world.showAt(screen);
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    shootScreenArea(screen, QStringLiteral("main_window_%1.png").arg(size));

    // A pinned pens popup stays open beside its button while the page navigator opens; Pens' first
    // click after another tool applies the pen, the second opens the popup.
    world.window->getToolWidgetCenter()->dispatchTool(static_cast<int>(QUIControls::Select));
    world.window->getToolWidgetCenter()->dispatchTool(static_cast<int>(QUIControls::Pens));
    world.window->getToolWidgetCenter()->dispatchTool(static_cast<int>(QUIControls::Pens));
    world.window->getPensFormWidget()->setNailed(true);
    world.window->showSecondWidget(MainWindow::PopupPageNavigator, false);
    QVERIFY(world.window->getPensFormWidget()->isVisible());
    QVERIFY(world.window->getPageNavigationWidget()->isVisible());
    shootScreenArea(screen, QStringLiteral("main_window_%1_popup_and_panel.png").arg(size));
}

KT_TEST(TestMainWindowScreenshots)
#include "TestMainWindowScreenshots.moc"
