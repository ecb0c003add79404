// Pictures for a person to look at, taken from the screen of a real X server
// (test_pagenavigator_screens_xvfb): the main window with the page panel open beside the right
// toolbar, the panel's deletion mode, and the page overview of 12 pages.
#include "NavigatorWorld.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "core/Startup.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/KtPageViewWidget.h"
#include "testsupport/ScreenShots.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/KtToolsWidget.h"
#include "widget/KtSvgTextSimpleButtonWidget.h"

#include "KtGuiWidget/KtSToolButton.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

class TestNavigatorScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void panelDeletionModeAndOverview();
};

void TestNavigatorScreenshots::panelDeletionModeAndOverview()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_pagenavigator_screens_xvfb takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    NavigatorWorld w;
    w.world.showAt(screen);
    w.addPagesUpTo(12);
    w.navigator()->setCurrentPage(2);
    // Opened from the page number, as the teacher does.
    QTest::mouseClick(w.world.window->getToolWidgetRight()->pageButton()->getToolButton(), Qt::LeftButton);
    QVERIFY(w.navigator()->isVisible());
    QVERIFY(KtTests::windowsSettled());
    // The whole height above the toolbars.
    QCOMPARE(w.navigator()->height(), screen.height() - w.world.window->getToolsWidget()->height());
    shootScreenArea(screen, QStringLiteral("page_panel.png"));

    w.navigator()->onDeleteBtn();
    // The rows slide in over half a second; the picture waits for the slide's end.
    shootScreenArea(screen, QStringLiteral("page_panel_deletion_mode.png"));
    w.navigator()->onCancelBtn();
    QVERIFY(KtTests::windowsSettled());

    w.navigator()->onViewPage();
    QVERIFY(QTest::qWaitForWindowExposed(w.navigator()->pageView(), 10000));
    shootScreenArea(screen, QStringLiteral("page_overview_12_pages.png"));
    w.navigator()->pageView()->hide();
}

KT_TEST(TestNavigatorScreenshots)
#include "TestNavigatorScreenshots.moc"
