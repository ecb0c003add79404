// The triangle ruler: its shape and scale at the design size, the four orientations and their
// flips, the minimum sizes of a resize, lines along the graduated edge (turned too, and from a
// primary screen beside another one), the board's commands during a stroke, presses without hover,
// and the shape that takes the pointer.
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "KtBackGroundWidget.h"
#include "KtControlButton.h"
#include "KtTriangleWidget.h"

#include <QtMath>
#include <QtTest>

namespace {

// Averages the polygon's points and rounds to a whole pixel. The opening at the start, (755, 984),
// (755, 890), (942, 890), gives (817, 921). The mean of a triangle's corners lies inside it, so
// the result serves as a point to grab or probe. The polygon needs at least one point.
QPoint centroid(const QPolygonF& polygon)
{
    QPointF sum;
    for (const QPointF& point : polygon)
        sum += point;
    return (sum / polygon.size()).toPoint();
}

// A point `inside` pixels inside the graduated edge, `along` pixels from the pivot, in the window.
QPoint besideTheScale(const KtTriangleWidget& triangle, double along, double inside)
{
    const QPointF pivot = triangle.pivotPoint();
    // Orientations 2 and 3 have the graduated leg at the top, so inside is downwards; 0 and 1 have
    // it at the bottom. Even orientations hold the right angle on the left, so the scale runs to
    // the right. In orientation 2, `along` 50 and `inside` 15 add 50 to x and 15 to y.
    const bool scaleAtTheTop = triangle.orientation() >= 2;
    const bool scaleToTheRight = triangle.orientation() % 2 == 0;
    const QPointF local(pivot.x() + (scaleToTheRight ? along : -along), pivot.y() + (scaleAtTheTop ? inside : -inside));
    return triangle.transform().map(local).toPoint();
}

// Field 0 is the message number; the four after it are the line's ends. "3;800;378;900;378;" gives
// (800, 378) to (900, 378). The packet must have at least five fields.
QLineF lineOf(const QByteArray& packet)
{
    const QList<QByteArray> fields = packet.split(';');
    return QLineF(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
}

} // namespace

// Each test makes its own DrawingToolWorld before its triangle, so the triangle is destroyed first
// and no position, flip or pen carries over to the next test.
class TestTriangle : public QObject
{
    Q_OBJECT

private slots:
    void shapeAtTheDesignSize();
    void orientations_data();
    void orientations();
    void resizeStopsAtTheMinimaAndKeepsTheRightAngle();
    void lineAlongTheGraduatedEdge_data();
    void lineAlongTheGraduatedEdge();
    void lineAlongATurnedRuler();
    void hideDuringAStrokeSendsItOnce();
    void pressWithoutHoverBeginsAFreshLine();
    void inputShapeHoldsBodyAndStripNotTheOpening();
};

void TestTriangle::shapeAtTheDesignSize()
{
    DrawingToolWorld world;
    KtTriangleWidget triangle;
    triangle.resetGeometry();
    // The window is a square as wide as the screen: -440 is (1040 - 1920) / 2, centred in a height
    // of 1040. The triangle is centred in that square in turn: (1920 - 550) / 2 = 685 and (1920 -
    // 280) / 2 = 820.
    QCOMPARE(triangle.geometry(), QRect(0, -440, 1920, 1920));
    QCOMPARE(triangle.triangleSize(), QSize(550, 280));
    QCOMPARE(triangle.triangleTopLeft(), QPoint(685, 820));
    // The square root of 550² + 280² is 617.17.
    QVERIFY(qAbs(triangle.hypotenuse() - 617.17) < 0.01);
    // The opening's corners lie e = 114.19 above the far end of the vertical leg and f = 291.79
    // left of the far end of the graduated one.
    QCOMPARE(triangle.opening(), QPolygonF({QPointF(755, 984), QPointF(755, 890), QPointF(942, 890)}));
    const QVector<TriangleTick> marks = triangle.ticks();
    QVERIFY(marks.size() <= 130);
    QVERIFY(marks.size() > 120);
    // The zero mark lies 15 pixels from the right angle: 685 + 15.
    QCOMPARE(marks.first().x, 700);
    QStringList labels;
    // A mark near the hypotenuse can have a centimetre number but an empty label rectangle, so
    // only labels with a place to be drawn are gathered.
    for (const TriangleTick& tick : marks) {
        if (!tick.label.isEmpty())
            labels << QString::number(tick.centimetre);
    }
    // 0 to 12, or to 11 where the font's digits are too tall for the last one beside the hypotenuse.
    QVERIFY2(labels.join(' ').startsWith(QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 11")), qPrintable(labels.join(' ')));
    QVERIFY(labels.size() <= 13);
    // The handles are 35 pixels, their pictures 25.
    QCOMPARE(triangle.closeHandle()->size(), QSize(35, 35));
}

// The far corners are the last pixels of the bounding rectangle, not one past it: 685 + 550 - 1 =
// 1234 and 820 + 280 - 1 = 1099. The rectangle stays where it is through the flips; only the
// corner holding the right angle changes.
void TestTriangle::orientations_data()
{
    QTest::addColumn<QString>("flips");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPointF>("rightAngle");
    QTest::addColumn<QPointF>("graduatedEnd");
    QTest::newRow("start: right angle top left") << "" << 2 << QPointF(685, 820) << QPointF(1234, 820);
    QTest::newRow("mirrored sideways") << "h" << 3 << QPointF(1234, 820) << QPointF(685, 820);
    QTest::newRow("mirrored upside down") << "v" << 0 << QPointF(685, 1099) << QPointF(1234, 1099);
    QTest::newRow("both") << "hv" << 1 << QPointF(1234, 1099) << QPointF(685, 1099);
    QTest::newRow("two flips sideways give the start") << "hh" << 2 << QPointF(685, 820) << QPointF(1234, 820);
    QTest::newRow("two flips upside down give the start") << "vv" << 2 << QPointF(685, 820) << QPointF(1234, 820);
}

void TestTriangle::orientations()
{
    QFETCH(QString, flips);
    QFETCH(int, orientation);
    QFETCH(QPointF, rightAngle);
    QFETCH(QPointF, graduatedEnd);
    DrawingToolWorld world;
    KtTriangleWidget triangle;
    triangle.resetGeometry();
    // Each letter is one click on a flip handle, in order. "hv" takes orientation 2 to 3 and then
    // to 1.
    for (const QChar flip : flips)
        (flip == 'h' ? triangle.hFlipHandle() : triangle.vFlipHandle())->click();
    QCOMPARE(triangle.orientation(), orientation);
    QCOMPARE(triangle.corners().at(1), rightAngle);
    QCOMPARE(triangle.corners().at(2), graduatedEnd);
    // The scale starts 15 pixels from the right angle along the graduated leg, the strip lies
    // outside that leg.
    QCOMPARE(qAbs(triangle.pivotPoint().x() - rightAngle.x()), 15.0);
    QVERIFY(!triangle.corners().containsPoint(triangle.drawingStrip().center(), Qt::OddEvenFill));
}

void TestTriangle::resizeStopsAtTheMinimaAndKeepsTheRightAngle()
{
    DrawingToolWorld world;
    KtTriangleWidget triangle;
    triangle.resetGeometry();
    QVERIFY(world.linked());
    const QPointF rightAngle = triangle.corners().at(1);
    QPoint tip = centroid(triangle.widthTip());
    // Dragging 500 pixels inwards asks for a width of 50, so the resize has to stop at 400. The
    // height below is asked for -220 and stops at 250.
    stroke(triangle, {tip, tip - QPoint(500, 0)});
    QCOMPARE(triangle.triangleSize().width(), 400);
    QCOMPARE(triangle.corners().at(1), rightAngle);
    tip = centroid(triangle.heightTip());
    stroke(triangle, {tip, tip - QPoint(0, 500)});
    QCOMPARE(triangle.triangleSize().height(), 250);
    QCOMPARE(triangle.corners().at(1), rightAngle);
    // The tip is looked up again because it moved with the leg. From the minimum, 100 pixels
    // outwards give exactly 500, so the overshoot of the first drag is not carried along.
    tip = centroid(triangle.widthTip());
    stroke(triangle, {tip, tip + QPoint(100, 0)});
    QCOMPARE(triangle.triangleSize().width(), 500);
    // Resizing draws nothing.
    QVERIFY(world.sendsNothingBeyond(0));
}

// Window y 820 is 820 - 440 = 380 on the screen, and 2 pixels outside the edge makes 378. In the
// second row x becomes 1920 + 800 = 2720, since the packet counts from the desktop's origin and
// not from the primary screen's corner.
void TestTriangle::lineAlongTheGraduatedEdge_data()
{
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("one screen") << QRect(0, 0, 1920, 1080) << QByteArray("3;800;378;900;378;");
    QTest::newRow("primary screen at (1920, 0)") << QRect(1920, 0, 1920, 1080) << QByteArray("3;2720;378;2820;378;");
}

void TestTriangle::lineAlongTheGraduatedEdge()
{
    QFETCH(QRect, primary);
    QFETCH(QByteArray, line);
    DrawingToolWorld world(primary, QRect(primary.topLeft(), QSize(1920, 1040)));
    KtTriangleWidget triangle;
    triangle.resetGeometry();
    QVERIFY(world.linked());
    // The graduated edge is at y 820 of the window, 380 on the screen; the line keeps 2 pixels
    // outside it.
    stroke(triangle, {QPoint(800, 840), QPoint(850, 830), QPoint(900, 835)});
    // One packet for the whole stroke: the pointer's changing heights and its middle point leave
    // no trace, only the ends along the edge do. The preview then stays until the board's "5;"
    // takes it away.
    QCOMPARE(world.sent(1), QByteArrayList{line});
    QVERIFY(triangle.overlay()->lineShown());
    QVERIFY(world.fromBoard({"5;"}));
    QVERIFY(!triangle.overlay()->lineShown());
}

void TestTriangle::lineAlongATurnedRuler()
{
    DrawingToolWorld world;
    KtTriangleWidget triangle;
    triangle.resetGeometry();
    QVERIFY(world.linked());
    // Turn by about 30 degrees counter-clockwise with the rotate handle.
    KtControlButton& rotate = *triangle.rotateHandle();
    const QPoint middle(rotate.width() / 2, rotate.height() / 2);
    const QPointF pivot = triangle.transform().map(triangle.pivotPoint());
    QLineF arm(pivot, QPointF(rotate.mapToParent(middle)));
    sendMouse(rotate, QEvent::MouseButtonPress, middle);
    // Each step is measured from the arm at the press, so rounding to pixels does not add up over
    // the moves. QLineF counts angles counter-clockwise.
    for (int step = 1; step <= 3; ++step) {
        QLineF turned = arm;
        turned.setAngle(arm.angle() + 10 * step);
        // The handle moves with the ruler, so the target is mapped into its coordinates afresh for
        // each move.
        sendMouse(rotate, QEvent::MouseMove, rotate.mapFromParent(turned.p2().toPoint()), Qt::NoButton, Qt::LeftButton);
    }
    sendMouse(rotate, QEvent::MouseButtonRelease, middle);
    QVERIFY2(qAbs(triangle.angle() - 30) < 1, qPrintable(QString::number(triangle.angle())));
    QCOMPARE(rotate.angle(), triangle.angle());

    // The two points lie at different depths, 15 and 25 pixels inside, so a line that merely
    // followed the pointer would not be parallel to the edge.
    stroke(triangle, {besideTheScale(triangle, 50, 15), besideTheScale(triangle, 300, 25)});
    // The packet is in screen coordinates; taking off the window's position makes it comparable
    // with the mapped corners.
    const QLineF sent = lineOf(world.sent(1).value(0)).translated(-triangle.pos());
    const QLineF edge(triangle.transform().map(triangle.corners().at(1)), triangle.transform().map(triangle.corners().at(2)));
    // angleTo() answers from 0 up to 360, so a slight turn the other way reads as, say, 359.6; the
    // smaller of the two values makes that 0.4.
    const double between = qMin(qAbs(sent.angleTo(edge)), 360 - qAbs(sent.angleTo(edge)));
    QVERIFY2(between < 1.0, qPrintable(QString::number(between)));
    // Outside the edge, by at most 3 pixels (and a pixel of rounding).
    for (const QPointF end : {sent.p1(), sent.p2()}) {
        const QLineF normal = edge.normalVector();
        const QPointF unit = (normal.p2() - normal.p1()) / normal.length();
        // The distance from the edge, whose sign depends on the edge's direction. Its size is
        // checked first; the test against the triangle's corners then settles that the point is on
        // the outer side.
        const double outside = QPointF::dotProduct(end - edge.p1(), unit);
        QVERIFY2(qAbs(outside) <= 4 && qAbs(outside) >= 0.5, qPrintable(QString::number(outside)));
        QVERIFY(!triangle.transform().map(triangle.corners()).containsPoint(end, Qt::OddEvenFill));
    }
}

void TestTriangle::hideDuringAStrokeSendsItOnce()
{
    DrawingToolWorld world;
    KtTriangleWidget triangle;
    triangle.resetGeometry();
    triangle.show();
    QVERIFY(world.linked());
    sendMouse(triangle, QEvent::MouseMove, QPoint(800, 840), Qt::NoButton);
    sendMouse(triangle, QEvent::MouseButtonPress, QPoint(800, 840));
    sendMouse(triangle, QEvent::MouseMove, QPoint(950, 840), Qt::NoButton, Qt::LeftButton);
    // "2;" hides the ruler with the button still down. The line so far is sent, and the release
    // that follows must not send it a second time.
    QVERIFY(world.fromBoard({"2;"}));
    QVERIFY(!triangle.isVisible());
    sendMouse(triangle, QEvent::MouseButtonRelease, QPoint(950, 840));
    QCOMPARE(world.sent(1), QByteArrayList{"3;800;378;950;378;"});
    QVERIFY(world.sendsNothingBeyond(1));
    QVERIFY(triangle.overlay()->lineShown());
}

void TestTriangle::pressWithoutHoverBeginsAFreshLine()
{
    DrawingToolWorld world;
    KtTriangleWidget triangle;
    triangle.resetGeometry();
    QVERIFY(world.linked());
    stroke(triangle, {QPoint(800, 840), QPoint(860, 840)}, false);
    QCOMPARE(world.sent(1), QByteArrayList{"3;800;378;860;378;"});
    // "5;" clears the shown line, "3;7" sets the pen width and "4;255;0;0" the colour, as the
    // overlay's checks at the end confirm.
    QVERIFY(world.fromBoard({"5;", "3;7", "4;255;0;0"}));
    // This press lies 10 pixels outside the edge, on the strip, and gives the same y of 378. The
    // line must begin at 1000 and not at 860, where the last one ended.
    stroke(triangle, {QPoint(1000, 810), QPoint(1100, 810)}, false);
    QCOMPARE(world.sent(2).last(), QByteArray("3;1000;378;1100;378;"));
    QCOMPARE(triangle.overlay()->penWidth(), 7);
    QCOMPARE(triangle.overlay()->color(), QColor(Qt::red));
}

void TestTriangle::inputShapeHoldsBodyAndStripNotTheOpening()
{
    DrawingToolWorld world;
    KtTriangleWidget triangle;
    triangle.resetGeometry();
    KtControlButton& rotate = *triangle.rotateHandle();
    const QPoint middle(rotate.width() / 2, rotate.height() / 2);
    const QPointF pivot = triangle.transform().map(triangle.pivotPoint());
    QLineF arm(pivot, QPointF(rotate.mapToParent(middle)));
    // Less angle is clockwise for QLineF. The ruler is turned so that the region is seen to follow
    // the transform.
    arm.setAngle(arm.angle() - 45);
    sendMouse(rotate, QEvent::MouseButtonPress, middle);
    sendMouse(rotate, QEvent::MouseMove, rotate.mapFromParent(arm.p2().toPoint()), Qt::NoButton, Qt::LeftButton);
    sendMouse(rotate, QEvent::MouseButtonRelease, middle);
    triangle.show();
    // The input region is looked up by the native window, so the ruler has to be on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&triangle, KtTests::kWaitMs));
    const QRegion held = world.inputRegion.region(triangle.windowHandle());
    const QTransform turned = triangle.transform();
    // In the unturned frame x 720 lies between the vertical leg at 685 and the opening's left side
    // at 755.
    QVERIFY(held.contains(turned.map(QPointF(720, 1000)).toPoint()));       // the band of the vertical leg
    QVERIFY(held.contains(turned.map(QPointF(triangle.drawingStrip().center())).toPoint()));
    QVERIFY(!held.contains(turned.map(QPointF(centroid(triangle.opening()))).toPoint()));
    // Far from the triangle but still within its large window, where the pointer must reach what
    // lies beneath.
    QVERIFY(!held.contains(QPoint(100, 100)));
}

KT_TEST(TestTriangle)
#include "TestTriangle.moc"
