// Pictures of the toolbars for a person to look at, taken from the screen of a real X server
// (the test_toolbar_screens entry starts Xvfb at 1920 x 1080): the centre toolbar docked at the
// bottom and at the left, with the tips on and off, and the left toolbar light and dark.

#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"
#include "KtTestRegistry.h"
#include "core/Startup.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolsWidget.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

class TestToolbarScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void toolbars();
};

namespace {

// The widget with a margin of the board around it, from the screen.
void shoot(const QWidget* widget, const QString& name)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    shootScreenArea(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).adjusted(-40, -40, 40, 40) & screen, name);
}

} // namespace

void TestToolbarScreenshots::toolbars()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_toolbar_screens entry takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    RecordingTools tools;
    MainWindowWorld world(screen);
    world.start();
    world.showAt(screen);
    KtToolWidgetCenter* centre = world.window->getToolWidgetCenter();
    KtToolsWidget* container = world.window->getToolsWidget();
    // A light grey page shows the captions in black.
    container->updateToolbarColors(QColor(200, 200, 200));
    for (bool tips : {false, true}) {
        container->setToolTipMode(tips);
        const QString state = tips ? QStringLiteral("tips_on") : QStringLiteral("tips_off");
        for (int dock : {int(CenterToolBottom), int(CenterToolLeft)}) {
            centre->setDockPosition(dock);
            const QString edge = dock == CenterToolBottom ? QStringLiteral("bottom") : QStringLiteral("left");
            shoot(centre, QStringLiteral("centre_toolbar_%1_%2.png").arg(edge, state));
        }
    }
    centre->setDockPosition(CenterToolBottom);
    KtToolWidgetLeft* left = world.window->getToolWidgetLeft();
    shoot(left, QStringLiteral("left_toolbar_light.png"));
    QTest::mouseClick(left->button(KtToolWidgetLeft::Tools)->getToolButton(), Qt::LeftButton);
    QVERIFY(left->hasDarkIcons());
    shoot(left, QStringLiteral("left_toolbar_dark.png"));
}

KT_TEST(TestToolbarScreenshots)
#include "TestToolbarScreenshots.moc"
