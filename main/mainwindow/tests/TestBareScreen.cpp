// The main window on an X server without a window manager, as in a kiosk or a bare classroom PC:
// shown maximised as the program starts, and full screen from the menu's Mode page, it covers the
// whole screen; and the page's background covers the whole page the teacher writes on.
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "core/Startup.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "utils/ScreenFill.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "platform/WindowMetrics.h"
#include "platform/X11ScreenGrab.h"

#include <QGraphicsItem>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace {

// The screen's own pixels along its bottom rows, where a window 30 pixels short left the black
// of the bare X screen.
bool bottomRowsShowTheWindow(const QRect& screen)
{
    const QImage rows = Platform::X11ScreenGrab().grab(QRect(0, screen.bottom() - 20, screen.width(), 21)).toImage();
    if (rows.isNull())
        return false;
    for (int x = 50; x < rows.width(); x += 150)
        if (rows.pixelColor(x, rows.height() - 1) == QColor(Qt::black))
            return false;
    return true;
}

struct BareScreenWorld
{
    BareScreenWorld()
        : screen(QGuiApplication::primaryScreen()->geometry())
        , world(screen)
    {
        world.start();
        // Where the program puts the window before it asks for it maximised: on the cursor's
        // screen, at the size the toolkit gave it.
        world.window->move(screen.topLeft());
        world.window->resize(640, 480);
        ScreenFill::showMaximized(*world.window);
    }
    Board* board() const { return world.window->getBoard(); }

    QRect screen;
    MainWindowWorld world;
};

} // namespace

class TestBareScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void windowCoversTheScreen();
    void pageBackgroundCoversThePage();
};

void TestBareScreen::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_mainwindow_bare_screen entry runs these cases.");
    QVERIFY2(!Platform::windowMetrics().windowManagerRunning(), "Xvfb runs no window manager");
}

void TestBareScreen::windowCoversTheScreen()
{
    BareScreenWorld w;
    MainWindow* window = w.world.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(window, KtTests::kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), w.screen, KtTests::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(bottomRowsShowTheWindow(w.screen), KtTests::kWaitMs);

    // Menu, Mode, Full: full screen, and still the whole screen.
    window->showSecondWidget(MainWindow::PopupMenuPanel, false);
    KtMenuWidget* menu = window->getMenuWidget();
    QTest::mouseClick(menu->topEntry(80)->getToolButton(), Qt::LeftButton);
    QTest::mouseClick(menu->childEntry(82)->getToolButton(), Qt::LeftButton);
    QVERIFY(window->isFullScreen());
    QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), w.screen, KtTests::kWaitMs);
    // And back to the window mode.
    window->showSecondWidget(MainWindow::PopupMenuPanel, false);
    QTest::mouseClick(menu->topEntry(80)->getToolButton(), Qt::LeftButton);
    QTest::mouseClick(menu->childEntry(81)->getToolButton(), Qt::LeftButton);
    QVERIFY(!window->isFullScreen());
    QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), w.screen, KtTests::kWaitMs);
    QVERIFY(bottomRowsShowTheWindow(w.screen));
}

// A page colour chosen on the page panel fills the page the board shows, edge to edge, and the
// page's picture holds ink written near its edge.
void TestBareScreen::pageBackgroundCoversThePage()
{
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    BareScreenWorld w;
    MainWindow* window = w.world.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(window, KtTests::kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), w.screen, KtTests::kWaitMs);
    QVERIFY(KtTests::windowsSettled());

    const QColor colour(0x55, 0x55, 0xff);
    window->getPagePropertyWidget()->colorButtons().at(8)->click();
    Slide* page = w.board()->currentSlide();
    QCOMPARE(page->backgroundColor(), colour);
    const QRectF background = page->backgroundItem()->sceneBoundingRect();
    const QRectF shown = w.board()->mapToScene(w.board()->viewport()->rect()).boundingRect();
    QVERIFY2(qAbs(background.left() - shown.left()) <= 1 && qAbs(background.top() - shown.top()) <= 1
                 && qAbs(background.right() - shown.right()) <= 1 && qAbs(background.bottom() - shown.bottom()) <= 1,
             qPrintable(QStringLiteral("page background %1,%2 %3x%4, board shows %5,%6 %7x%8")
                            .arg(background.x()).arg(background.y()).arg(background.width()).arg(background.height())
                            .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    QVERIFY(page->sceneRect().contains(background));

    window->showSecondWidget(MainWindow::PopupCloseAll, false);
    QVERIFY(KtTests::windowsSettled());
    const QImage screen = Platform::X11ScreenGrab().grab(w.screen).toImage();
    // The four corners of the board above the toolbars.
    for (const QPoint& corner : {QPoint(3, 3), QPoint(w.screen.width() - 4, 3), QPoint(3, w.screen.height() * 3 / 4),
                                 QPoint(w.screen.width() - 4, w.screen.height() * 3 / 4)})
        QVERIFY2(screen.pixelColor(corner) == colour,
                 qPrintable(QStringLiteral("%1,%2 shows %3").arg(corner.x()).arg(corner.y()).arg(screen.pixelColor(corner).name())));
    shootScreenArea(w.screen, QStringLiteral("page_background_full_page.png"));
}

KT_TEST(TestBareScreen)
#include "TestBareScreen.moc"
