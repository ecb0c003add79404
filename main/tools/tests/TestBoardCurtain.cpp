// The board's curtain: its handles' pulls stop at the minimum size with the opposite edge kept and
// the picture scaled at the release only, the right button pulls nothing, the curtain follows the
// watched widget through minimise, restore and maximise (with their delayed steps), closing leaves
// the program running, and without a watched widget nothing follows.
#include "KtTestRegistry.h"
#include "ScreenToolScreens.h"

#include "tools/curtain/KtCurtainWidget.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// A curtain of 800 x 600 at (100, 100).
struct CurtainWorld
{
    explicit CurtainWorld(QWidget* watched = nullptr)
        : curtain(800, 600, watched)
    {
        curtain.setGeometry(100, 100, 800, 600);
    }
    // A press at `from` (curtain coordinates), a move to the global point `to`.
    void pull(const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton)
    {
        sendPointer(curtain, QEvent::MouseButtonPress, from, button);
        sendPointer(curtain, QEvent::MouseMove, curtain.mapFromGlobal(to), Qt::NoButton, button);
    }

    BoardScreens screens;
    KtCurtainWidget curtain;
};

// The fake main window the curtain watches, shown in the normal state.
struct WatchedWorld
{
    WatchedWorld()
    {
        mainWindow.setGeometry(0, 0, 1280, 800);
        mainWindow.show();
    }
    QWidget mainWindow;
};

} // namespace

class TestBoardCurtain : public QObject
{
    Q_OBJECT

private slots:
    void handlePulls_data();
    void handlePulls();
    void rightButtonPullsNothing();
    void minimiseAndRestore_data();
    void minimiseAndRestore();
    void maximiseAndBack();
    void closingLeavesTheProgramRunning();
    void nothingToFollow();
};

void TestBoardCurtain::handlePulls_data()
{
    QTest::addColumn<QPoint>("press");  // curtain coordinates
    QTest::addColumn<QPoint>("to");     // global
    QTest::addColumn<QRect>("geometry");
    // The minimum is 140 x 120 on the design screen.
    QTest::newRow("left edge past the right") << QPoint(30, 300) << QPoint(1200, 400) << QRect(760, 100, 140, 600);
    QTest::newRow("left edge in by 200") << QPoint(30, 300) << QPoint(330, 400) << QRect(300, 100, 600, 600);
    QTest::newRow("right edge inwards past the left") << QPoint(770, 300) << QPoint(150, 400) << QRect(100, 100, 140, 600);
    QTest::newRow("top edge past the bottom") << QPoint(400, 30) << QPoint(500, 900) << QRect(100, 580, 800, 120);
    QTest::newRow("bottom-right corner in") << QPoint(770, 570) << QPoint(570, 470) << QRect(100, 100, 500, 400);
    QTest::newRow("middle moves it") << QPoint(400, 300) << QPoint(550, 350) << QRect(150, 50, 800, 600);
}

void TestBoardCurtain::handlePulls()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, geometry);
    CurtainWorld world;
    world.curtain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.curtain, KtTests::kWaitMs));
    const QSize pictureBefore = world.curtain.pictures().curtain().size();
    world.pull(press, to);
    QCOMPARE(world.curtain.geometry(), geometry);
    // The picture keeps its size during the drag; the release scales it to cover the curtain.
    QCOMPARE(world.curtain.pictures().curtain().size(), pictureBefore);
    sendPointer(world.curtain, QEvent::MouseButtonRelease, world.curtain.mapFromGlobal(to));
    const QSize cover = world.curtain.pictures().curtain().size();
    QVERIFY(cover.width() >= geometry.width() && cover.height() >= geometry.height());
    QVERIFY(cover.width() == geometry.width() || cover.height() == geometry.height());
}

void TestBoardCurtain::rightButtonPullsNothing()
{
    CurtainWorld world;
    world.pull(QPoint(30, 300), QPoint(600, 400), Qt::RightButton);
    QVERIFY(!world.curtain.drag().isPressed());
    QCOMPARE(world.curtain.geometry(), QRect(100, 100, 800, 600));
    // The move with the right button held only shows the cursor of the point.
    QCOMPARE(world.curtain.cursor().shape(), Qt::SizeAllCursor);
}

void TestBoardCurtain::minimiseAndRestore_data()
{
    QTest::addColumn<bool>("visibleBefore");
    QTest::newRow("a visible curtain") << true;
    QTest::newRow("one hidden before") << false;
}

void TestBoardCurtain::minimiseAndRestore()
{
    QFETCH(bool, visibleBefore);
    WatchedWorld watched;
    CurtainWorld world(&watched.mainWindow);
    world.curtain.setVisible(visibleBefore);
    watched.mainWindow.setWindowState(Qt::WindowMinimized);
    QVERIFY(!world.curtain.isVisible());
    QCOMPARE(world.curtain.isHiddenByStateChange(), visibleBefore);
    watched.mainWindow.setWindowState(Qt::WindowNoState);
    QCOMPARE(world.curtain.isVisible(), visibleBefore);
    QVERIFY(!world.curtain.isHiddenByStateChange());
    // The raise follows 300 ms after it shows again.
    QCOMPARE(world.curtain.delayedRaise().isActive(), visibleBefore);
    QCOMPARE(world.curtain.delayedRaise().interval(), 300);
    QTRY_VERIFY_WITH_TIMEOUT(!world.curtain.delayedRaise().isActive(), KtTests::kWaitMs);
}

void TestBoardCurtain::maximiseAndBack()
{
    WatchedWorld watched;
    CurtainWorld world(&watched.mainWindow);
    world.curtain.show();
    watched.mainWindow.setWindowState(Qt::WindowMaximized);
    // Nothing yet: the window manager has 500 ms to give the window its size.
    QCOMPARE(world.curtain.geometry(), QRect(100, 100, 800, 600));
    QVERIFY(world.curtain.delayedMoveAndResize().isActive());
    QCOMPARE(world.curtain.delayedMoveAndResize().interval(), 500);
    QTRY_VERIFY_WITH_TIMEOUT(!world.curtain.delayedMoveAndResize().isActive(), KtTests::kWaitMs);
    QCOMPARE(world.curtain.geometry(), QRect(QPoint(0, 0), watched.mainWindow.size()));

    world.curtain.setGeometry(100, 100, 800, 600);
    watched.mainWindow.setWindowState(Qt::WindowNoState);
    QCOMPARE(world.curtain.pos(), QPoint(0, 0));
    QVERIFY(world.curtain.delayedResize().isActive());
    QCOMPARE(world.curtain.delayedResize().interval(), 500);
    QTRY_VERIFY_WITH_TIMEOUT(!world.curtain.delayedResize().isActive(), KtTests::kWaitMs);
    QCOMPARE(world.curtain.geometry(), QRect(QPoint(0, 0), watched.mainWindow.size()));
}

void TestBoardCurtain::closingLeavesTheProgramRunning()
{
    CurtainWorld world;
    world.curtain.show();
    QSignalSpy closed(&world.curtain, &KtCurtainWidget::closed);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    world.curtain.closeButton()->click();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!world.curtain.isVisible());
    // A later turn of the event loop still runs, and nothing asked the program to end.
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    QTRY_VERIFY_WITH_TIMEOUT(turned, KtTests::kWaitMs);
    QCOMPARE(quitting.size(), 0);
    QCOMPARE(closed.size(), 1);
}

void TestBoardCurtain::nothingToFollow()
{
    WatchedWorld other;
    CurtainWorld world;
    world.curtain.show();
    QVERIFY(!world.curtain.watchedWidget());
    world.curtain.onDelayResize();
    world.curtain.onDelayMoveAndResize();
    world.curtain.onRestore();
    QCOMPARE(world.curtain.geometry(), QRect(100, 100, 800, 600));
    // No filter on any widget: another window's state changes move nothing.
    other.mainWindow.setWindowState(Qt::WindowMinimized);
    QVERIFY(world.curtain.isVisible());
    QVERIFY(!world.curtain.delayedRaise().isActive() && !world.curtain.delayedResize().isActive()
            && !world.curtain.delayedMoveAndResize().isActive());
}

KT_TEST(TestBoardCurtain)
#include "TestBoardCurtain.moc"
