// Pictures for a person to look at, taken from the screen of a real X server
// (test_menuwidget_screens_xvfb): the main menu open on File, Import, Export, Print and Mode, and
// the About box.
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"

#include "KtTestRegistry.h"
#include "core/Startup.h"
#include "ktmenuwidget/KtContactDialog.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "widget/KtSvgTextButtonWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

class TestMenuScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void menuPagesAndAbout();
};

void TestMenuScreenshots::menuPagesAndAbout()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_menuwidget_screens_xvfb takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    RecordingTools tools;
    MainWindowWorld world(screen);
    world.start();
    world.showAt(screen);
    KtMenuWidget* menu = world.window->getMenuWidget();
    world.window->showSecondWidget(MainWindow::PopupMenuPanel, false);
    QVERIFY(menu->isVisible());
    const QPair<int, const char*> pages[] = {{59, "file"}, {63, "import"}, {67, "export"}, {70, "print"}, {80, "mode"}};
    for (const auto& [id, name] : pages) {
        QTest::mouseClick(menu->topEntry(id)->getToolButton(), Qt::LeftButton);
        shootScreenArea(screen, QStringLiteral("menu_%1.png").arg(QLatin1String(name)));
    }
    KtContactDialog* about = menu->aboutDialog();
    about->move(screen.center() - about->rect().center());
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    shootScreenArea(about->frameGeometry(), QStringLiteral("about_box.png"));
    about->hide();
}

KT_TEST(TestMenuScreenshots)
#include "TestMenuScreenshots.moc"
