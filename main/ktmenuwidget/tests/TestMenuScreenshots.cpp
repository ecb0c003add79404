// Pictures for a person to look at, taken from the screen of a real X server
// (test_menuwidget_screens_xvfb): the main menu open on File, Import, Export, Print and Mode, docked
// left, right and right to left, and the About box.
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"

#include "KtTestRegistry.h"
#include "core/CoreConstants.h"
#include "core/ProgramFlags.h"
#include "core/Startup.h"
#include "toolbar/KtToolsWidget.h"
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
    void menuPagesAndAbout_data();
    void menuPagesAndAbout();
};

void TestMenuScreenshots::menuPagesAndAbout_data()
{
    QTest::addColumn<QString>("docking");
    QTest::newRow("docked left") << "left";
    QTest::newRow("docked right") << "right";
    QTest::newRow("right to left") << "rtl";
}

void TestMenuScreenshots::menuPagesAndAbout()
{
    QFETCH(QString, docking);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_menuwidget_screens_xvfb takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    // The menu lays out its margins by the direction when it is built, as the program does in Arabic.
    const bool rightToLeft = docking == QLatin1String("rtl");
    rightToLeftFlag = rightToLeft;
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    qApp->setProperty(Core::kDirectionProperty, rightToLeft ? 1 : 0);
    const auto plain = qScopeGuard([] {
        qApp->setStyleSheet(QString());
        rightToLeftFlag = false;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        qApp->setProperty(Core::kDirectionProperty, 0);
    });
    RecordingTools tools;
    MainWindowWorld world(screen);
    world.start();
    world.showAt(screen);
    if (docking != QLatin1String("left"))
        world.window->getToolsWidget()->on_changetoolsbar_slot();
    KtMenuWidget* menu = world.window->getMenuWidget();
    world.window->showSecondWidget(MainWindow::PopupMenuPanel, false);
    QVERIFY(menu->isVisible());
    const QPair<int, const char*> pages[] = {{59, "file"}, {63, "import"}, {67, "export"}, {70, "print"}, {80, "mode"}};
    for (const auto& [id, name] : pages) {
        QTest::mouseClick(menu->topEntry(id)->getToolButton(), Qt::LeftButton);
        shootScreenArea(screen, QStringLiteral("menu_%1_%2.png").arg(docking, QLatin1String(name)));
    }
    if (docking != QLatin1String("left"))
        return;
    KtContactDialog* about = menu->aboutDialog();
    about->move(screen.center() - about->rect().center());
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about, KtTests::kWaitMs));
    shootScreenArea(about->frameGeometry(), QStringLiteral("about_box.png"));
    about->hide();
}

KT_TEST(TestMenuScreenshots)
#include "TestMenuScreenshots.moc"
