// Pictures for a person to look at, taken from the screen of a real X server
// (test_pageplay_screens_xvfb): the slide show with its page list, with the pen's colour popup and
// with the settings popup.
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "../../ktpagenavigationwidget/tests/NavigatorWorld.h"
#include "core/QUIControls.h"
#include "core/Startup.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "testsupport/ScreenShots.h"
#include "toolbar/KtToolWidgetCenter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

// One slide show is walked through its three states in a single test, because each picture builds
// on the state before it: the show has to be running before the pen and settings commands open
// their popups.
class TestPagePlayScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void listColoursAndSettings();
};

void TestPagePlayScreenshots::listColoursAndSettings()
{
    // Checked before anything is built, so on another platform, such as offscreen, the test is
    // reported as skipped and leaves no pictures.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_pageplay_screens_xvfb takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    // The style sheet belongs to the one application object, so it would stay on for tests run
    // later in the same process. The guard clears it even when a failed QVERIFY returns early.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    NavigatorWorld w;
    w.world.showAt(screen);
    w.addPagesUpTo(6);
    w.navigator()->onPlayPage();
    MainWindow* window = w.world.window.get();
    KtToolWidgetCenter* centre = window->getToolWidgetCenter();
    QVERIFY(KtTests::windowsSettled());
    window->onShowPlayPageWidgetRight();
    window->getPlayPageWidget()->onNextPage();
    shootScreenArea(screen, QStringLiteral("slideshow_page_list.png"));

    centre->dispatchTool(static_cast<int>(QUIControls::PagePlayPen));
    // A popup that did not open fails here, before a misleading picture is taken.
    QVERIFY(window->getPagePlayColorWidget()->isVisible());
    shootScreenArea(screen, QStringLiteral("slideshow_colour_popup.png"));

    centre->dispatchTool(static_cast<int>(QUIControls::PagePlaySettings));
    QVERIFY(window->getPagePlaySettingsFormsWidget()->isVisible());
    shootScreenArea(screen, QStringLiteral("slideshow_settings_popup.png"));
    centre->dispatchTool(static_cast<int>(QUIControls::PagePlayExit));
}

KT_TEST(TestPagePlayScreenshots)
#include "TestPagePlayScreenshots.moc"
