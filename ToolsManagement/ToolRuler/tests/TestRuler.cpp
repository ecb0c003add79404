// The straight ruler: its scale, the line a stroke along either edge sends to the board, the
// board's commands during a stroke, presses without hover, a primary screen beside another one,
// the handles' drags and the shape that takes the pointer.
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "KtBackGroundWidget.h"
#include "KtControlButton.h"
#include "KtRulerWidget.h"

#include <QtTest>

namespace {

// Drags `handle` by `by` screen pixels, as its own mouse events (which it reports to the ruler).
void dragHandle(KtControlButton& handle, const QPoint& by)
{
    const QPoint at(handle.width() / 2, handle.height() / 2);
    sendMouse(handle, QEvent::MouseButtonPress, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at + by), QPointF(handle.mapToGlobal(at + by)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at + by), QPointF(handle.mapToGlobal(at + by)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&handle, &release);
}

} // namespace

class TestRuler : public QObject
{
    Q_OBJECT

private slots:
    void scaleAtTheDesignSize_data();
    void scaleAtTheDesignSize();
    void strokeAlongAnEdgeSendsOneLine_data();
    void strokeAlongAnEdgeSendsOneLine();
    void hideDuringAStrokeSendsItOnce();
    void pressWithoutHoverBeginsAFreshLine();
    void boardCommandsReachTheOverlay();
    void handlesResizeMoveAndTurn();
    void inputShapeIsTheTurnedBarAndItsBands();
};

void TestRuler::scaleAtTheDesignSize_data()
{
    QTest::addColumn<int>("physicalDpi");
    QTest::addColumn<int>("ticks");
    QTest::newRow("96 DPI: 4 pixels a millimetre") << 96 << 105;
    QTest::newRow("120 DPI: 5") << 120 << 84;
    // A display without a physical size: the ruler measures as at 96 DPI instead of dividing by 0.
    QTest::newRow("no physical size") << 0 << 105;
}

void TestRuler::scaleAtTheDesignSize()
{
    QFETCH(int, physicalDpi);
    QFETCH(int, ticks);
    DrawingToolWorld world;
    world.screen.setPhysicalDpi(physicalDpi, physicalDpi);
    KtRulerWidget ruler;
    ruler.resetRuler();
    QCOMPARE(ruler.rulerPosition(), QPoint(735, 472));
    QCOMPARE(ruler.rulerSize(), QSize(450, 96));
    const QVector<RulerTick> marks = ruler.ticks();
    QCOMPARE(marks.size(), ticks);
    QCOMPARE(marks.first().x, ruler.pivot().x());
    QStringList numbers;
    for (const RulerTick& tick : marks) {
        if (tick.centimetre >= 0)
            numbers << QString::number(tick.centimetre);
    }
    if (physicalDpi == 96) {
        QCOMPARE(numbers.join(' '), QStringLiteral("0 1 2 3 4 5 6 7 8 9 10"));
        QCOMPARE(marks[10].length, 15);
        QCOMPARE(marks[5].length, 10);
        QCOMPARE(marks[3].length, 5);
        QCOMPARE(marks[104].x - marks[0].x, 416);
    }
}

void TestRuler::strokeAlongAnEdgeSendsOneLine_data()
{
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QByteArray>("line");
    const QRect single(0, 0, 1920, 1080);
    QTest::newRow("top edge") << single << QPoint(800, 472) << QPoint(900, 472) << QByteArray("3;800;469;900;469;");
    QTest::newRow("bottom edge") << single << QPoint(800, 568) << QPoint(900, 568)
                                 << QByteArray("3;800;571;900;571;");
    QTest::newRow("beyond the right end") << single << QPoint(800, 500) << QPoint(1400, 480)
                                          << QByteArray("3;800;469;1400;469;");
    // A projector left of the monitor: the board reads global points.
    QTest::newRow("primary screen at (1920, 0)") << QRect(1920, 0, 1920, 1080) << QPoint(800, 472)
                                                 << QPoint(900, 472) << QByteArray("3;2720;469;2820;469;");
}

void TestRuler::strokeAlongAnEdgeSendsOneLine()
{
    QFETCH(QRect, primary);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QByteArray, line);
    DrawingToolWorld world(primary, QRect(primary.topLeft(), QSize(1920, 1040)));
    KtRulerWidget ruler;
    ruler.resetRuler();
    QVERIFY(world.linked());
    stroke(ruler, {press, (press + release) / 2, release});
    QCOMPARE(world.sent(1), QByteArrayList{line});
    // The preview stays until the board has taken the line.
    QVERIFY(ruler.overlay()->lineShown());
    QVERIFY(world.fromBoard({"5;"}));
    QVERIFY(!ruler.overlay()->lineShown());
    QVERIFY(world.sendsNothingBeyond(1));
}

void TestRuler::hideDuringAStrokeSendsItOnce()
{
    DrawingToolWorld world;
    KtRulerWidget ruler;
    ruler.resetRuler();
    ruler.show();
    QVERIFY(world.linked());
    sendMouse(ruler, QEvent::MouseMove, QPoint(800, 472), Qt::NoButton);
    sendMouse(ruler, QEvent::MouseButtonPress, QPoint(800, 472));
    sendMouse(ruler, QEvent::MouseMove, QPoint(850, 472), Qt::NoButton, Qt::LeftButton);
    QVERIFY(world.fromBoard({"2;"}));
    QVERIFY(!ruler.isVisible());
    QVERIFY(!ruler.strokePending());
    QVERIFY(world.fromBoard({"2;"}));
    sendMouse(ruler, QEvent::MouseButtonRelease, QPoint(850, 472));
    QCOMPARE(world.sent(1), QByteArrayList{"3;800;469;850;469;"});
    QVERIFY(world.sendsNothingBeyond(1));
    QVERIFY(world.fromBoard({"1;"}));
    QVERIFY(ruler.isVisible());
    // The line stays in view while the board takes it.
    QVERIFY(ruler.overlay()->lineShown());
}

void TestRuler::pressWithoutHoverBeginsAFreshLine()
{
    DrawingToolWorld world;
    KtRulerWidget ruler;
    ruler.resetRuler();
    QVERIFY(world.linked());
    // A touch press first: no hover ever preceded it.
    stroke(ruler, {QPoint(800, 472), QPoint(860, 472)}, false);
    QCOMPARE(world.sent(1), QByteArrayList{"3;800;469;860;469;"});
    QVERIFY(world.fromBoard({"5;"}));
    // Another touch stroke elsewhere sends its own line, not the cleared one.
    stroke(ruler, {QPoint(900, 568), QPoint(1000, 568)}, false);
    QCOMPARE(world.sent(2).last(), QByteArray("3;900;571;1000;571;"));
    QVERIFY(ruler.overlay()->lineShown());
}

void TestRuler::boardCommandsReachTheOverlay()
{
    DrawingToolWorld world;
    world.setProgramName(QStringLiteral("ToolRuler"));
    KtRulerWidget ruler;
    ruler.resetRuler();
    QVERIFY(world.linked());
    QVERIFY(world.fromBoard({"0;Sprel Pro V2", "3;8", "4;0;128;255", "7;"}));
    QCOMPARE(ruler.overlay()->penWidth(), 8);
    QCOMPARE(ruler.overlay()->color(), QColor(0, 128, 255));
    QCOMPARE(world.sent(1).first(), QByteArray("0;1"));
    QVERIFY(world.fromBoard({"6;"}));
    QCOMPARE(world.quits.count(), 1);
}

void TestRuler::handlesResizeMoveAndTurn()
{
    DrawingToolWorld world;
    KtRulerWidget ruler;
    ruler.resetRuler();
    dragHandle(*ruler.moveHandle(), QPoint(30, -20));
    QCOMPARE(ruler.rulerPosition(), QPoint(765, 452));
    dragHandle(*ruler.resizeHandle(), QPoint(-600, 0));
    QCOMPARE(ruler.rulerSize().width(), 200);
    dragHandle(*ruler.resizeHandle(), QPoint(700, 0));
    QCOMPARE(ruler.rulerSize().width(), 900);
    // The rotate handle turned a quarter about the pivot, counter-clockwise on the screen.
    KtControlButton& rotate = *ruler.rotateHandle();
    const QPoint pivot = ruler.pivot();
    const QPoint centre = rotate.geometry().center();
    const QPoint quarter = pivot + QPoint(centre.y() - pivot.y(), -(centre.x() - pivot.x()));
    dragHandle(rotate, quarter - centre);
    QVERIFY2(qAbs(ruler.angle() - 90) < 1, qPrintable(QString::number(ruler.angle())));
    // The handles follow the turned ruler: the rotate handle now stands above the pivot.
    QVERIFY(qAbs(rotate.geometry().center().x() - pivot.x()) < 50);
    QVERIFY(rotate.geometry().center().y() < pivot.y() - 500);
    QCOMPARE(rotate.angle(), ruler.angle());
}

void TestRuler::inputShapeIsTheTurnedBarAndItsBands()
{
    DrawingToolWorld world;
    KtRulerWidget ruler;
    ruler.resetRuler();
    ruler.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ruler, KtTests::kWaitMs));
    ruler.repaint();
    const QRegion held = world.inputRegion.region(ruler.windowHandle());
    QVERIFY(held.contains(QPoint(900, 520)));   // the bar
    QVERIFY(held.contains(QPoint(900, 460)));   // the band above it
    QVERIFY(held.contains(QPoint(900, 580)));   // the band below it
    QVERIFY(!held.contains(QPoint(900, 300)));  // the desktop beside it
    QVERIFY(!held.contains(QPoint(100, 100)));
    // The overlay lets every press through.
    QVERIFY(world.inputRegion.region(ruler.overlay()->windowHandle()).isEmpty());
}

KT_TEST(TestRuler)
#include "TestRuler.moc"
