// The spotlight window over a made-up desktop: the spot's frame parts and their steps, the ring,
// its limits, the centre kept on the desktop, the hover cursors, the drag, the shape switch, the
// pinch, the still desktop in the spot without a compositing manager and the button column kept on
// the desktop.
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "KtSpotLightWidget.h"
#include "SpotlightResources.h"

#include "platform/FakeScreenGrab.h"
#include "platform/FakeWindowMetrics.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// The spotlight over the whole made-up desktop, its spot placed.
struct SpotlightWorld
{
    // The made-up desktop and metrics are declared before the window, so they exist when it is
    // built and outlive it. The compositing flag is set in the body, after the window is built but
    // before a test shows it, which is when the hole decides whether to take a picture.
    // fitToDesktop() places the spot, so the tests can press and hover without showing the window.
    explicit SpotlightWorld(bool compositing = true, const QRect& screen = QRect(0, 0, 1920, 1080))
        : tool(screen, screen)
    {
        metrics.compositing = compositing;
        window.fitToDesktop();
    }
    void press(const QPoint& at) { sendMouse(window, QEvent::MouseButtonPress, at); }
    // A move names no changed button, only the held ones, as Qt reports it: left held makes a drag
    // step here, none held in hover() is a bare pointer move that sets the cursor.
    void moveTo(const QPoint& at) { sendMouse(window, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void hover(const QPoint& at) { sendMouse(window, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void release(const QPoint& at) { sendMouse(window, QEvent::MouseButtonRelease, at); }

    DrawingToolWorld tool;
    Platform::FakeWindowMetrics metrics;
    KtSpotLightWidget window;
};

// Makes a window's spot square if asked and, when the test ends, every later spot round again:
// the last shape is the class's.
class ShapeForTheTest
{
public:
    // The switch goes through the window's own slot, so its signals are sent too. It is a toggle:
    // to end up square, the class-wide shape must be round at the start, which the destructor
    // below keeps true for the next test.
    ShapeForTheTest(KtSpotLightWidget& window, bool square)
    {
        if (square)
            window.onChangeShape();
    }
    ~ShapeForTheTest()
    {
        // A throwaway hole starts with the last shape, here the square, so one switch turns the
        // class-wide shape back to the circle. The test's window is not touched. As this is a
        // destructor, it also runs when a failed check leaves the test early.
        if (SpotlightHole::lastShape() == SpotlightHole::Square)
            SpotlightHole(Vorin::Common::ScreenRule::unscaled(), 1080).switchShape();
    }
};

} // namespace

// Qt Test runs the slots in the order declared here and calls a slot's _data partner first, then
// the slot once for each row. Each test body builds its own SpotlightWorld, so what passes from
// one test to the next is the class-wide last shape: a test that switches it must hold a
// ShapeForTheTest.
class TestSpotlight : public QObject
{
    Q_OBJECT

private slots:
    void startsInTheMiddle();
    void squareFrameParts_data();
    void squareFrameParts();
    void ringResize();
    void centreStopsOnTheDesktopsEdge_data();
    void centreStopsOnTheDesktopsEdge();
    void hoverCursors_data();
    void hoverCursors();
    void buttonColumnKeepsTheNormalCursor();
    void pressInTheSpotDragsWithoutAJump();
    void shapeSwitchKeepsSizeAndPlace();
    void pinchSteps_data();
    void pinchSteps();
    void holeShowsTheDesktopTheCompositingManagerWouldShow();
    void buttonColumnStaysOnTheDesktop_data();
    void buttonColumnStaysOnTheDesktop();
};

void TestSpotlight::startsInTheMiddle()
{
    SpotlightWorld world;
    const SpotlightHole& hole = world.window.hole();
    QCOMPARE(world.window.geometry(), QRect(0, 0, 1920, 1080));
    // Centred: (1920 - 400) / 2 = 760 and (1080 - 400) / 2 = 340. The band of 15 on every side
    // then gives the frame (745, 325) and a side of 430.
    QCOMPARE(hole.holeRect(), QRect(760, 340, 400, 400));
    QCOMPARE(hole.outerRect(), QRect(745, 325, 430, 430));
    QCOMPARE(hole.shape(), int(SpotlightHole::Circle));
    // The largest side comes out as the desktop's height, the limit that the resize and pinch rows
    // run against.
    QCOMPARE(hole.maxSize(), 1080);
    // The right and bottom parts begin on the spot's last column and row.
    QCOMPARE(hole.handleRect(SpotlightHole::Right), QRect(1159, 340, 15, 400));
    QCOMPARE(hole.handleRect(SpotlightHole::Bottom), QRect(760, 739, 400, 15));
    QCOMPARE(hole.handleRect(SpotlightHole::TopLeft), QRect(745, 325, 15, 15));
    // The frame's last column is 745 + 430 - 1 = 1174; the button column starts 20 further right,
    // level with the frame's top.
    QCOMPARE(world.window.buttonPanel()->pos(), QPoint(1194, 325));
    QCOMPARE(world.window.shapeButton()->iconSize(), QSize(28, 28));
}

// Each row is one press on a frame part and one move by `step`, then what the hole must hold. A
// step of g changes both sides by 2g around a kept centre, so the corner moves by g: 10 inwards on
// the left part gives 400 - 20 = 380 at (770, 350).
void TestSpotlight::squareFrameParts_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QPoint>("lastPos");
    // The spot is 400 square at (760, 340), its frame 15 wide.
    QTest::newRow("left in") << QPoint(752, 540) << QPoint(10, 0) << 380 << QPoint(770, 350) << QPoint(762, 540);
    QTest::newRow("right out") << QPoint(1165, 540) << QPoint(10, 0) << 420 << QPoint(750, 330) << QPoint(1175, 540);
    QTest::newRow("top up") << QPoint(960, 332) << QPoint(0, -10) << 420 << QPoint(750, 330) << QPoint(960, 322);
    QTest::newRow("bottom down") << QPoint(960, 745) << QPoint(0, 10) << 420 << QPoint(750, 330) << QPoint(960, 755);
    // On this corner the x step counts: 10 gives 400 + 20 = 420. lastPos moves by 10 on both axes,
    // so it becomes (740, 320) and not the pointer's (740, 324).
    QTest::newRow("top-left along the diagonal") << QPoint(750, 330) << QPoint(-10, -6) << 420 << QPoint(750, 330)
                                                 << QPoint(740, 320);
    // Here the y step counts: 6 gives 412, and lastPos goes to (1171, 751) although the pointer is
    // at (1175, 751).
    QTest::newRow("bottom-right along the diagonal") << QPoint(1165, 745) << QPoint(10, 6) << 412 << QPoint(754, 334)
                                                     << QPoint(1171, 751);
    // The y step sets the amount here as well: 6 up grows the side to 412, 4 down in the next row
    // shrinks it to 400 - 8 = 392, and lastPos moves by that amount on both axes.
    QTest::newRow("top-right out") << QPoint(1165, 330) << QPoint(10, -6) << 412 << QPoint(754, 334) << QPoint(1171, 324);
    QTest::newRow("top-right in") << QPoint(1165, 330) << QPoint(-10, 4) << 392 << QPoint(764, 344) << QPoint(1161, 334);
    // Without an x step a corner drag changes nothing, though the pointer went up by 10, and
    // lastPos stays at the press.
    QTest::newRow("top-right straight up: dx 0") << QPoint(1165, 330) << QPoint(0, -10) << 400 << QPoint(760, 340)
                                                 << QPoint(1165, 330);
    // 8 down gives 416; lastPos goes from x 750 to 742, not to the pointer's 740.
    QTest::newRow("bottom-left out") << QPoint(750, 745) << QPoint(-10, 8) << 416 << QPoint(752, 332) << QPoint(742, 753);
    // The limit itself is allowed: 400 - 2 x 185 = 30. In the next row 190 would give 20, and the
    // step is refused whole instead of being cut to 30.
    QTest::newRow("down to 30") << QPoint(752, 540) << QPoint(185, 0) << 30 << QPoint(945, 525) << QPoint(937, 540);
    QTest::newRow("below 30 refused, lastPos kept") << QPoint(752, 540) << QPoint(190, 0) << 400 << QPoint(760, 340)
                                                    << QPoint(752, 540);
    // 400 + 2 x 340 = 1080 is accepted with the corner at (420, 0); one pixel more would give 1082
    // and is refused.
    QTest::newRow("up to 1080") << QPoint(1165, 540) << QPoint(340, 0) << 1080 << QPoint(420, 0) << QPoint(1505, 540);
    QTest::newRow("above 1080 refused") << QPoint(1165, 540) << QPoint(341, 0) << 400 << QPoint(760, 340)
                                        << QPoint(1165, 540);
}

void TestSpotlight::squareFrameParts()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, step);
    QFETCH(int, side);
    QFETCH(QPoint, topLeft);
    QFETCH(QPoint, lastPos);
    SpotlightWorld world;
    // The switch must come before the press, so that the press meets the square's parts and not
    // the ring.
    const ShapeForTheTest square(world.window, true);
    world.press(press);
    QVERIFY(world.window.hole().isResizing());
    world.moveTo(press + step);
    QCOMPARE(world.window.hole().size(), QSize(side, side));
    QCOMPARE(world.window.hole().holeRect().topLeft(), topLeft);
    QCOMPARE(world.window.hole().lastPos(), lastPos);
}

void TestSpotlight::ringResize()
{
    SpotlightWorld world;
    // On the ring: between 200 and 215 from the centre (959, 539).
    world.press(QPoint(1164, 539));
    QVERIFY(world.window.hole().isResizing());
    // On the ring the side is twice the pointer's distance from the centre, not a sum of steps:
    // 1264 - 959 = 305 gives 610, and the corner goes out by (610 - 400) / 2 = 105 to (655, 235).
    world.moveTo(QPoint(1264, 539));
    QCOMPARE(world.window.hole().holeRect(), QRect(655, 235, 610, 610));
    // The centre must still be (959, 539) after the first step for a distance of 315 to give 630;
    // a drifting centre would show here.
    world.moveTo(QPoint(1274, 539));
    QCOMPARE(world.window.hole().size(), QSize(630, 630));
    world.moveTo(QPoint(959 + 600, 539));  // 1200 across: above the desktop's height
    // A refused size leaves the last accepted one, not the limit.
    QCOMPARE(world.window.hole().size(), QSize(630, 630));
    world.moveTo(QPoint(959 + 10, 539));  // 20 across: below 30
    QCOMPARE(world.window.hole().size(), QSize(630, 630));
    world.release(QPoint(969, 539));
    QVERIFY(!world.window.hole().isResizing());
}

// The centre starts at (959, 539) and each step overshoots on one axis only. That axis stops at
// the edge while the other takes its whole step, as in 539 + 30 = 569. Right and bottom stop at
// 1920 and 1080, one past the last pixel.
void TestSpotlight::centreStopsOnTheDesktopsEdge_data()
{
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("left") << QPoint(-2000, 30) << QPoint(0, 569);
    QTest::newRow("right") << QPoint(2000, -30) << QPoint(1920, 509);
    QTest::newRow("top") << QPoint(40, -2000) << QPoint(999, 0);
    QTest::newRow("bottom") << QPoint(-40, 2000) << QPoint(919, 1080);
}

void TestSpotlight::centreStopsOnTheDesktopsEdge()
{
    QFETCH(QPoint, step);
    QFETCH(QPoint, centre);
    SpotlightWorld world;
    world.press(QPoint(900, 500));
    world.moveTo(QPoint(900, 500) + step);
    const QRect hole = world.window.hole().holeRect();
    // The whole-number mean of the first and last column, as in (760 + 1159) / 2 = 959, matches
    // the centre the rows are worked out from.
    QCOMPARE(QPoint((hole.left() + hole.right()) / 2, (hole.top() + hole.bottom()) / 2), centre);
    QCOMPARE(hole.size(), QSize(400, 400));
}

// Off the frame the move cursor is expected on the dark layer as well as in the spot, because a
// press there drags the spot too. The ring keeps the window's own arrow, while the square's parts
// show the direction they resize in.
void TestSpotlight::hoverCursors_data()
{
    QTest::addColumn<bool>("square");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("cursor");
    const int normal = Qt::ArrowCursor;
    QTest::newRow("circle: ring") << false << QPoint(1164, 539) << normal;
    QTest::newRow("circle: spot") << false << QPoint(900, 500) << int(Qt::SizeAllCursor);
    QTest::newRow("circle: dark layer") << false << QPoint(100, 100) << int(Qt::SizeAllCursor);
    QTest::newRow("square: left") << true << QPoint(752, 540) << int(Qt::SizeHorCursor);
    QTest::newRow("square: right") << true << QPoint(1165, 540) << int(Qt::SizeHorCursor);
    QTest::newRow("square: top") << true << QPoint(960, 332) << int(Qt::SizeVerCursor);
    QTest::newRow("square: bottom") << true << QPoint(960, 745) << int(Qt::SizeVerCursor);
    QTest::newRow("square: top-left") << true << QPoint(750, 330) << int(Qt::SizeFDiagCursor);
    QTest::newRow("square: bottom-right") << true << QPoint(1165, 745) << int(Qt::SizeFDiagCursor);
    QTest::newRow("square: top-right") << true << QPoint(1165, 330) << int(Qt::SizeBDiagCursor);
    QTest::newRow("square: bottom-left") << true << QPoint(750, 745) << int(Qt::SizeBDiagCursor);
    QTest::newRow("square: spot") << true << QPoint(900, 500) << int(Qt::SizeAllCursor);
}

void TestSpotlight::hoverCursors()
{
    QFETCH(bool, square);
    QFETCH(QPoint, at);
    QFETCH(int, cursor);
    SpotlightWorld world;
    const ShapeForTheTest shape(world.window, square);
    world.hover(at);
    QCOMPARE(int(world.window.cursor().shape()), cursor);
}

void TestSpotlight::buttonColumnKeepsTheNormalCursor()
{
    SpotlightWorld world;
    // The column's area widened by 20 on the left and 5 on the other sides.
    const QRect panel = world.window.buttonPanel()->geometry();
    // Each pair of points lies just inside and just outside one edge of the widened area. With the
    // column at (1194, 325) its left edge is 1174, so 1175 is in and 1169 out; its top edge is
    // 320, so 320 is in and 318 out.
    const QList<QPair<QPoint, int>> rows{{QPoint(panel.left() - 19, panel.center().y()), Qt::ArrowCursor},
                                         {QPoint(panel.left() - 25, panel.center().y()), Qt::SizeAllCursor},
                                         {QPoint(panel.center().x(), panel.top() - 5), Qt::ArrowCursor},
                                         {QPoint(panel.center().x(), panel.top() - 7), Qt::SizeAllCursor},
                                         {QPoint(panel.right() + 5, panel.center().y()), Qt::ArrowCursor},
                                         {QPoint(panel.right() + 7, panel.center().y()), Qt::SizeAllCursor}};
    for (const auto& row : rows) {
        world.hover(row.first);
        QCOMPARE(int(world.window.cursor().shape()), row.second);
    }
}

void TestSpotlight::pressInTheSpotDragsWithoutAJump()
{
    SpotlightWorld world;
    // The press is 59 and 39 pixels off the centre, so a spot that centred itself on the pointer
    // would jump. It must move by the pointer's step instead: (10, 5) takes the corner to (770,
    // 345).
    world.press(QPoint(900, 500));
    QVERIFY(world.window.hole().isMoving());
    world.moveTo(QPoint(910, 505));
    QCOMPARE(world.window.hole().holeRect(), QRect(770, 345, 400, 400));
    world.moveTo(QPoint(890, 515));
    QCOMPARE(world.window.hole().holeRect(), QRect(750, 355, 400, 400));
    // The buttons follow the frame.
    QCOMPARE(world.window.buttonPanel()->pos(), QPoint(1184, 340));
    world.release(QPoint(890, 515));
    // This event still reports the left button as held, so the spot stays put only because
    // release() ended the hole's own pressed state.
    world.moveTo(QPoint(990, 515));
    QCOMPARE(world.window.hole().holeRect(), QRect(750, 355, 400, 400));
}

void TestSpotlight::shapeSwitchKeepsSizeAndPlace()
{
    SpotlightWorld world;
    // The ring drag first gives the spot a size and corner other than the starting ones, 610 at
    // (655, 235); a switch that fell back to the defaults would then be noticed.
    world.press(QPoint(1164, 539));
    world.moveTo(QPoint(1264, 539));
    world.release(QPoint(1264, 539));
    const QRect before = world.window.hole().holeRect();
    // Both spies must exist before ShapeForTheTest below makes the switch, or they would miss its
    // signals.
    QSignalSpy shapes(&world.window, &KtSpotLightWidget::changeShape);
    QSignalSpy updates(&world.window, &KtSpotLightWidget::updated);
    const ShapeForTheTest square(world.window, true);
    QCOMPARE(world.window.hole().shape(), int(SpotlightHole::Square));
    QCOMPARE(world.window.hole().holeRect(), before);
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(shapes.first().first().toInt(), int(SpotlightHole::Square));
    QCOMPARE(updates.size(), 1);
    // A spot made later starts square, its button offering the circle.
    SpotlightWorld second;
    QCOMPARE(second.window.hole().shape(), int(SpotlightHole::Square));
    QCOMPARE(second.window.hole().shapeButtonPicture(QLatin1String(SpotlightResources::kCircleSvg),
                                                     QLatin1String(SpotlightResources::kRectangleSvg)),
             QLatin1String(SpotlightResources::kCircleSvg));
}

// The scale multiplies the side and the centre is kept: 400 x 1.1 = 440 moves the corner out by
// 20, and 400 x 0.5 = 200 moves it in by 100. The refused rows would give 20 and 1200.
void TestSpotlight::pinchSteps_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("hole");
    QTest::newRow("grow by a tenth") << 1.1 << QRect(740, 320, 440, 440);
    QTest::newRow("shrink by half") << 0.5 << QRect(860, 440, 200, 200);
    // A refused step leaves the spot where it is: it does not drift at the limits.
    QTest::newRow("below 30 refused") << 0.05 << QRect(760, 340, 400, 400);
    QTest::newRow("above 1080 refused") << 3.0 << QRect(760, 340, 400, 400);
}

void TestSpotlight::pinchSteps()
{
    QFETCH(qreal, scale);
    QFETCH(QRect, hole);
    SpotlightWorld world;
    // The starting step puts the hole into its pinching state, without which the press below would
    // be taken.
    world.window.pinchStep(Qt::GestureStarted, 1.0, 1.0);
    // Presses and moves are ignored while it runs.
    world.press(QPoint(900, 500));
    QVERIFY(!world.window.hole().isPressed());
    world.moveTo(QPoint(1000, 500));
    QCOMPARE(world.window.hole().holeRect().topLeft(), QPoint(760, 340));
    world.window.pinchStep(Qt::GestureUpdated, scale, 1.0);
    QCOMPARE(world.window.hole().holeRect(), hole);
    // The finishing step must end the pinching state, or the spot would go on ignoring presses.
    world.window.pinchStep(Qt::GestureFinished, scale, scale);
    world.press(QPoint(900, 500));
    QVERIFY(world.window.hole().isPressed());
}

void TestSpotlight::holeShowsTheDesktopTheCompositingManagerWouldShow()
{
    Platform::FakeScreenGrab desktop;
    {
        // With one the desktop shows through the unpainted hole: nothing is taken.
        SpotlightWorld composed(true);
        composed.window.show();
        QVERIFY(composed.window.hole().desktopPicture().isNull());
        QVERIFY(composed.window.mask().isEmpty());
        QVERIFY(desktop.requests.isEmpty());
    }
    // Without one the hole shows the desktop as it was when the window came up, and the window,
    // unshaped, takes the pointer in the hole too.
    SpotlightWorld plain(false);
    plain.window.show();
    QCOMPARE(desktop.requests, QList<QRect>{QRect(0, 0, 1920, 1080)});
    QVERIFY(plain.window.mask().isEmpty());
    QImage shown = plain.window.grab().toImage();
    QCOMPARE(shown.pixelColor(960, 540), desktop.colourAt(QPoint(960, 540)));
    QCOMPARE(shown.pixelColor(100, 100), QColor(Qt::black));
    // Moved, it shows the part of that picture under its new place.
    plain.press(QPoint(960, 540));
    plain.moveTo(QPoint(760, 540));
    plain.release(QPoint(760, 540));
    shown = plain.window.grab().toImage();
    QCOMPARE(shown.pixelColor(760, 540), desktop.colourAt(QPoint(760, 540)));
    // x 1110 was inside the old hole, 760 to 1159. The new one spans 560 to 959 with its frame up
    // to 974, so this point must be black again.
    QCOMPARE(shown.pixelColor(1110, 540), QColor(Qt::black));
    // Shown again, after the board hid it, it takes the desktop of that moment.
    plain.window.hide();
    plain.window.show();
    // One request for each show: the drag in between took none, since the hole cuts its part out
    // of the picture it already has.
    QCOMPARE(desktop.requests.size(), 2);
}

// Dragging to y 0 puts the frame's top above the screen, so the column must come down to the edge.
// At x 1919 the centre reaches 959 + 959 = 1918, which leaves no room on the right, so the column
// changes to the left side. The corner row needs both corrections at once.
void TestSpotlight::buttonColumnStaysOnTheDesktop_data()
{
    QTest::addColumn<QPoint>("spotCentre");
    QTest::addColumn<QPoint>("dragTo");
    QTest::newRow("spot at the top edge") << QPoint(960, 540) << QPoint(960, 0);
    QTest::newRow("spot at the right edge") << QPoint(960, 540) << QPoint(1919, 540);
    QTest::newRow("spot in the bottom-right corner") << QPoint(960, 540) << QPoint(1919, 1079);
}

void TestSpotlight::buttonColumnStaysOnTheDesktop()
{
    QFETCH(QPoint, spotCentre);
    QFETCH(QPoint, dragTo);
    SpotlightWorld world;
    world.press(spotCentre);
    world.moveTo(dragTo);
    world.release(dragTo);
    const QRect panel = world.window.buttonPanel()->geometry();
    QVERIFY2(QRect(0, 0, 1920, 1080).contains(panel),
             qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(panel.x()).arg(panel.y()).arg(panel.width()).arg(panel.height())));
    // Beside the spot's frame, never over the spot.
    QVERIFY(!panel.intersects(world.window.hole().holeRect()));
}

KT_TEST(TestSpotlight)
#include "TestSpotlight.moc"
