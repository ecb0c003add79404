// The board's screen tools on a real X server: the spotlight leaves the keyboard focus in the window
// the teacher types in, a real drag on the curtain's left handle over the
// running main window narrows it, and pictures of the pulled-back curtain over the board and of the
// spotlight and the magnifier over a test picture, for a person to look at.
#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "KtTestWaits.h"
#include "RunningBoard.h"
#include "XTestScreen.h"
#include "testsupport/ScreenShots.h"

#include "tools/curtain/KtCurtainWidget.h"
#include "tools/screen/KtMagnifier.h"
#include "tools/spotlight/KtSpotLightWidget.h"

#include "mainwindow/MainWindow.h"

#include <QGuiApplication>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

bool onXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QRect wholeScreen()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// A picture to magnify: four coloured quadrants with a grid and a line of text in each.
QPixmap testPicture(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    const QColor quadrants[] = {QColor(214, 72, 60), QColor(62, 140, 214), QColor(70, 170, 90), QColor(236, 190, 60)};
    for (int i = 0; i < 4; ++i)
        painter.fillRect(QRect((i % 2) * w, (i / 2) * h, w, h), quadrants[i]);
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
    for (int x = 0; x < size.width(); x += 40)
        painter.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += 40)
        painter.drawLine(0, y, size.width(), y);
    painter.setPen(Qt::black);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 28));
    for (int i = 0; i < 4; ++i)
        painter.drawText(QRect((i % 2) * w, (i / 2) * h, w, h), Qt::AlignCenter, QStringLiteral("Quadrant %1: 3 x 7 = 21").arg(i + 1));
    return picture;
}

} // namespace

class TestBoardScreenToolsOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void spotlightLeavesTheFocus();
    void curtainLeftHandleDragNarrowsIt();
    void curtainOverTheBoard();
    void spotlightAndMagnifierOverATestPicture();
};

void TestBoardScreenToolsOnScreen::spotlightLeavesTheFocus()
{
    if (!onXServer())
        QSKIP("Needs a real X server: the offscreen platform activates every window it shows.");
    XTestScreen screen;
    QVERIFY(screen.available());
    QLineEdit edit;
    edit.setGeometry(100, 100, 400, 40);
    edit.show();
    edit.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&edit, KtTests::kWaitMs));
    edit.setFocus();
    KtSpotLightWidget spotlight(0, 0, &edit);
    spotlight.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spotlight, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    // A real drag of the hole, then keys typed on the real keyboard: they still reach the line
    // edit under the spotlight.
    // (On the dark part: without a compositing manager the hole lets the pointer through.)
    const QPoint hole = spotlight.mapToGlobal(spotlight.hole().holeRect().center());
    screen.drag(hole + QPoint(0, 320), hole + QPoint(60, 360), 6);
    QTRY_COMPARE_WITH_TIMEOUT(spotlight.mapToGlobal(spotlight.hole().holeRect().center()), hole + QPoint(60, 40),
                              KtTests::kWaitMs);
    QVERIFY(KtTests::windowsSettled());
    QVERIFY(screen.type(QStringLiteral("abc")));
    QTRY_COMPARE_WITH_TIMEOUT(edit.text(), QStringLiteral("abc"), KtTests::kWaitMs);
    QCOMPARE(QApplication::focusWidget(), &edit);
    QVERIFY(QApplication::activeWindow() != &spotlight);
}

void TestBoardScreenToolsOnScreen::curtainLeftHandleDragNarrowsIt()
{
    if (!onXServer())
        QSKIP("Needs a real X server: the test_board_screen_tools_screens entry runs it.");
    XTestScreen screen;
    QVERIFY(screen.available());
    RunningBoard board;
    QWidget* mainWindow = board.world.window.get();
    KtCurtainWidget curtain(mainWindow->width(), mainWindow->height(), mainWindow);
    curtain.onRestore();
    curtain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&curtain, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    const QRect before = curtain.geometry();
    const QPoint handle = curtain.mapToGlobal(QPoint(30, curtain.height() / 2));
    screen.moveTo(handle);
    screen.drag(handle, handle + QPoint(300, 0), 15);
    // The left edge followed the pointer, the right edge stayed.
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(curtain.geometry().left() - (before.left() + 300)) <= 2, KtTests::kWaitMs);
    QCOMPARE(curtain.geometry().right(), before.right());
    QVERIFY(!curtain.drag().isPressed());
}

void TestBoardScreenToolsOnScreen::curtainOverTheBoard()
{
    if (!onXServer())
        QSKIP("Needs a real X server: the test_board_screen_tools_screens entry takes this picture.");
    RunningBoard board(1, wholeScreen());
    QWidget* mainWindow = board.world.window.get();
    KtCurtainWidget curtain(mainWindow->width(), mainWindow->height(), mainWindow);
    curtain.onRestore();
    curtain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&curtain, KtTests::kWaitMs));
    // Drawn back from the left and the top, as a teacher uncovers a corner of the page.
    curtain.setGeometry(curtain.geometry().adjusted(curtain.width() / 3, curtain.height() / 4, 0, 0));
    QVERIFY(KtTests::windowsSettled());
    shootScreenArea(wholeScreen(), "board_curtain_pulled_back.png");
}

void TestBoardScreenToolsOnScreen::spotlightAndMagnifierOverATestPicture()
{
    if (!onXServer())
        QSKIP("Needs a real X server: the test_board_screen_tools_screens entry takes these pictures.");
    QLabel picture;
    picture.setWindowFlags(Qt::FramelessWindowHint);
    picture.setGeometry(wholeScreen());
    picture.setPixmap(testPicture(wholeScreen().size()));
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture, KtTests::kWaitMs));
    {
        KtSpotLightWidget spotlight(0, 0, &picture);
        spotlight.onDelayUpdateHole();
        spotlight.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spotlight, KtTests::kWaitMs));
        QVERIFY(KtTests::windowsSettled());
        shootScreenArea(wholeScreen(), "board_spotlight.png");
    }
    QVERIFY(KtTests::windowsSettled());
    KtMagnifier magnifier;
    magnifier.show();
    QVERIFY(QTest::qWaitForWindowExposed(&magnifier, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    shootScreenArea(wholeScreen(), "board_magnifier.png");
}

KT_TEST(TestBoardScreenToolsOnScreen)
#include "TestBoardScreenToolsOnScreen.moc"
