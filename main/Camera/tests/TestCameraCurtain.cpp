// The curtain over the live picture and its drag handle: where a press starts a resize, the
// curtain's bounds, which ways the handle may go for each orientation and curtain width, how far a
// drag of the handle says the curtain should grow, and the handle's position range.

#include "Camera/KtPixmapWidget.h"
#include "Camera/KtResizeWidget.h"
#include "Camera/tests/CameraParts.h"

#include "KtTestRegistry.h"

#include <QSignalSpy>
#include <QtTest>

// Sends mouse events straight to a curtain and to a handle, with no camera window around them, and
// reads back sizes, positions, allowed directions and emitted growth. The curtain changes its own
// width, while the handle moves itself and reports growth through addSize, so the two are tested
// apart. A handle takes its angle first and its extent second, because the allowed directions are
// worked out for the angle in force at that moment; a drag then obeys them and the move range. The
// macro lets the orientation enum travel as a test column.
Q_DECLARE_METATYPE(KtResizeWidget::Orientation)

namespace {

constexpr int kLiveWidth = 640;
constexpr int kLiveHeight = 480;

// The sides differ, so a quarter turn shows in the handle's size: 28 x 82 becomes 82 x 28.
QPixmap handlePicture()
{
    QPixmap picture(28, 82);
    picture.fill(Qt::blue);
    return picture;
}

} // namespace

// Each _data slot feeds the slot of the same name, which Qt Test runs once per row. Every run
// builds its own widgets, so no width, angle or direction carries over from row to row.
class TestCameraCurtain : public QObject
{
    Q_OBJECT

private slots:
    void curtainDrag_data();
    void curtainDrag();
    void curtainPictureFillsIt();
    void rotation_data();
    void rotation();
    void directions_data();
    void directions();
    void handleDrag_data();
    void handleDrag();
};

// The last column is the curtain's width after the drag, from a start of 320: 320 - 100 gives 220,
// 320 - 1000 is held at 28, and 320 + 1000 is held at 640.
void TestCameraCurtain::curtainDrag_data()
{
    QTest::addColumn<int>("pressY");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("width");
    // The strip's top 40 pixels belong to the picture below: no resize.
    QTest::newRow("top of the strip") << 20 << -100 << 320;
    QTest::newRow("middle of the strip") << 240 << -100 << 220;
    QTest::newRow("never narrower than 28") << 240 << -1000 << 28;
    QTest::newRow("never wider than the live picture") << 240 << 1000 << kLiveWidth;
}

void TestCameraCurtain::curtainDrag()
{
    QFETCH(int, pressY);
    QFETCH(int, dx);
    QFETCH(int, width);
    QWidget live;
    live.resize(kLiveWidth, kLiveHeight);
    KtPixmapWidget curtain(QPixmap(), &live);
    // These bounds are what the two "never" rows run into. The minimum and maximum heights are
    // equal, so a drag can change the width alone.
    curtain.setMinimumSize(28, kLiveHeight);
    curtain.setMaximumSize(kLiveWidth, kLiveHeight);
    curtain.setPicture(QPixmap::fromImage(cameraFrame(QSize(kLiveWidth, kLiveHeight), Qt::darkGreen)));
    // Sets the starting width of 320, on which the strip's expected place, the press point and the
    // expected widths all rest.
    curtain.setPixmapSize(kLiveWidth / 2, kLiveHeight);
    live.show();
    QVERIFY(QTest::qWaitForWindowExposed(&live));
    // The strip is laid out by the first paint.
    QTRY_VERIFY(!curtain.dragZone().isNull());
    // Both corners belong to the rectangle: x 279 to 318 and y 40 to 438. The press at x 300 is
    // inside it for y 240, and above it for y 20.
    QCOMPARE(curtain.dragZone(), QRect(QPoint(320 - 41, 40), QPoint(320 - 2, kLiveHeight - 42)));

    const QPoint press(320 - 20, pressY);
    sendWidgetMouse(&curtain, QEvent::MouseButtonPress, press);
    // The drag goes in quarters, for -100 at -25, -50, -75 and -100. The events are sent to the
    // curtain itself, so they reach it even where the point lies beyond its edge, as 300 + 1000
    // does.
    for (int step = 1; step <= 4; ++step)
        sendWidgetMouse(&curtain, QEvent::MouseMove, press + QPoint(dx * step / 4, 0));
    sendWidgetMouse(&curtain, QEvent::MouseButtonRelease, press + QPoint(dx, 0));
    QCOMPARE(curtain.width(), width);
    QCOMPARE(curtain.height(), kLiveHeight);
    // The left edge must stay put: a resize moves the right edge alone.
    QCOMPARE(curtain.pos(), QPoint(0, 0));
}

void TestCameraCurtain::curtainPictureFillsIt()
{
    // The frame fills the curtain and is cut at the right: the curtain shows its left part unscaled.
    QWidget live;
    live.resize(kLiveWidth, kLiveHeight);
    KtPixmapWidget curtain(QPixmap(), &live);
    QImage frame(kLiveWidth, kLiveHeight, QImage::Format_RGB32);
    frame.fill(Qt::red);
    // Blue starts at x 320, exactly where a curtain of half the frame's width ends, so no blue may
    // show.
    for (int y = 0; y < kLiveHeight; ++y)
        for (int x = kLiveWidth / 2; x < kLiveWidth; ++x)
            frame.setPixel(x, y, qRgb(0, 0, 255));
    curtain.setPicture(QPixmap::fromImage(frame));
    curtain.setPixmapSize(kLiveWidth / 2, kLiveHeight);
    live.show();
    QVERIFY(QTest::qWaitForWindowExposed(&live));
    const QImage shown = curtain.grab().toImage();
    // The grabbed picture is measured in device pixels, so this comparison presumes a scale factor
    // of 1.
    QCOMPARE(shown.size(), QSize(kLiveWidth / 2, kLiveHeight));
    QCOMPARE(QColor(shown.pixel(100, 100)), QColor(Qt::red));
    // This is the point that tells cutting from squeezing: squeezed to half its width, the frame
    // would show its column 500 here, which is blue.
    QCOMPARE(QColor(shown.pixel(250, 400)), QColor(Qt::red));
}

// Angles count modulo 360: 450 - 360 and -270 + 360 both give 90, and -90 + 360 gives 270. An
// angle that is no quarter turn falls back to the unturned orientation and size.
void TestCameraCurtain::rotation_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<KtResizeWidget::Orientation>("orientation");
    QTest::addColumn<QSize>("size");
    using O = KtResizeWidget::Orientation;
    QTest::newRow("unturned") << 0.0 << O::Horizontal << QSize(28, 82);
    QTest::newRow("90") << 90.0 << O::Turned90 << QSize(82, 28);
    QTest::newRow("450 is 90") << 450.0 << O::Turned90 << QSize(82, 28);
    QTest::newRow("-270 is 90") << -270.0 << O::Turned90 << QSize(82, 28);
    QTest::newRow("180") << 180.0 << O::Turned180 << QSize(28, 82);
    QTest::newRow("-180") << -180.0 << O::Turned180 << QSize(28, 82);
    QTest::newRow("-90 is 270") << -90.0 << O::Turned270 << QSize(82, 28);
    QTest::newRow("360 is unturned") << 360.0 << O::Horizontal << QSize(28, 82);
    QTest::newRow("45 shows it unturned") << 45.0 << O::Horizontal << QSize(28, 82);
}

void TestCameraCurtain::rotation()
{
    QFETCH(double, angle);
    QFETCH(KtResizeWidget::Orientation, orientation);
    QFETCH(QSize, size);
    QWidget window;
    KtResizeWidget handle(handlePicture(), kLiveWidth, &window);
    // Starts from a turned handle, so the size must follow from the new angle and not from
    // swapping the present sides: the 90-degree rows must stay 82 x 28, and the unturned rows must
    // come back to 28 x 82.
    handle.setRotation(90);
    handle.updateDirections(0);
    handle.setRotation(angle);
    QCOMPARE(handle.orientation(), orientation);
    QCOMPARE(handle.size(), size);
    // Turning leaves the directions as they were (down only, from the 90-degree update).
    QVERIFY(handle.mayMoveDown() && !handle.mayMoveUp());
}

// Along the handle's axis, the narrow end refuses the shrinking direction and the wide end the
// growing one; the two directions across the axis stay allowed. Growing is right, down, left and
// up for 0, 90, 180 and 270 degrees. Extents 0 and 640 already count as ends, as do values beyond
// them such as -5 and 700, while 1 and 639 lie between.
void TestCameraCurtain::directions_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("extent");
    QTest::addColumn<QString>("allowed");   // the directions allowed afterwards, of "lrud"
    // The extent limit is the live picture's width, 640.
    QTest::newRow("unturned, narrow end") << 0.0 << 0 << "rud";
    QTest::newRow("unturned, between") << 0.0 << 300 << "lrud";
    QTest::newRow("unturned, wide end") << 0.0 << 640 << "lud";
    QTest::newRow("turned 180, narrow end") << 180.0 << -5 << "lud";
    QTest::newRow("turned 180, between") << 180.0 << 1 << "lrud";
    QTest::newRow("turned 180, wide end") << 180.0 << 700 << "rud";
    QTest::newRow("turned 90, narrow end") << 90.0 << 0 << "lrd";
    QTest::newRow("turned 90, between") << 90.0 << 639 << "lrud";
    QTest::newRow("turned 90, wide end") << 90.0 << 640 << "lru";
    QTest::newRow("turned 270, narrow end") << 270.0 << 0 << "lru";
    QTest::newRow("turned 270, between") << 270.0 << 320 << "lrud";
    QTest::newRow("turned 270, wide end") << 270.0 << 640 << "lrd";
}

void TestCameraCurtain::directions()
{
    QFETCH(double, angle);
    QFETCH(int, extent);
    QFETCH(QString, allowed);
    QWidget window;
    KtResizeWidget handle(handlePicture(), kLiveWidth, &window);
    handle.setRotation(angle);
    handle.updateDirections(extent);
    // The letters are gathered in the fixed order l, r, u, d, so a row's text must keep that order
    // to match.
    QString now;
    now += handle.mayMoveLeft() ? "l" : "";
    now += handle.mayMoveRight() ? "r" : "";
    now += handle.mayMoveUp() ? "u" : "";
    now += handle.mayMoveDown() ? "d" : "";
    QCOMPARE(now, allowed);
}

// The handle starts at (300, 200). Movement across its axis is dropped: a drag of (40, 9) on an
// unturned handle ends at (340, 200), with the 9 ignored. Growth is positive when the curtain
// should widen, whichever way the handle points, so 30 up at 270 degrees counts as +30.
void TestCameraCurtain::handleDrag_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("extent");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("growth");   // the sum of addSize's widths; 0: not emitted
    QTest::newRow("unturned, right grows") << 0.0 << 0 << QPoint(40, 9) << QPoint(340, 200) << 40;
    QTest::newRow("unturned at the narrow end, left refused") << 0.0 << 0 << QPoint(-40, 0) << QPoint(300, 200) << 0;
    QTest::newRow("unturned, left shrinks") << 0.0 << 320 << QPoint(-40, 0) << QPoint(260, 200) << -40;
    QTest::newRow("turned 180, left grows") << 180.0 << 320 << QPoint(-40, 0) << QPoint(260, 200) << 40;
    QTest::newRow("turned 90, down grows") << 90.0 << 320 << QPoint(5, 30) << QPoint(300, 230) << 30;
    QTest::newRow("turned 270, up grows") << 270.0 << 320 << QPoint(0, -30) << QPoint(300, 170) << 30;
    // The mouse goes on; the handle stops at the end of its range.
    QTest::newRow("kept within its range") << 0.0 << 320 << QPoint(1000, 0) << QPoint(500, 200) << 200;
    QTest::newRow("kept within its range, turned 90") << 90.0 << 320 << QPoint(0, -1000) << QPoint(300, 100) << -100;
}

void TestCameraCurtain::handleDrag()
{
    QFETCH(double, angle);
    QFETCH(int, extent);
    QFETCH(QPoint, drag);
    QFETCH(QPoint, position);
    QFETCH(int, growth);
    QWidget window;
    window.resize(800, 600);
    KtResizeWidget handle(handlePicture(), kLiveWidth, &window);
    handle.setRotation(angle);
    handle.updateDirections(extent);
    // Horizontal limits come first, 100 to 500, then vertical ones, 100 to 400.
    handle.setMoveRange(100, 500, 100, 400);
    handle.move(300, 200);
    QSignalSpy grown(&handle, &KtResizeWidget::addSize);

    // Taken once, before the handle moves, so that the path stays fixed on the screen.
    const QPoint pressGlobal = handle.mapToGlobal(QPoint(5, 5));
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), pressGlobal, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&handle, &press);
    for (int step = 1; step <= 4; ++step) {
        // Multiplying before dividing makes the fourth step land exactly on the full drag; the
        // steps between are rounded to whole pixels.
        const QPoint global = pressGlobal + drag * step / 4;
        // The handle moves under the mouse, so the local point has to be worked out afresh for
        // each event, while the global one follows the path.
        QMouseEvent move(QEvent::MouseMove, handle.mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&handle, &move);
    }
    QCOMPARE(handle.pos(), position);
    int sum = 0;
    for (const QList<QVariant>& emitted : grown) {
        const QSize size = emitted.at(0).toSize();
        // Growth is reported as a width even by a handle turned to move up and down.
        QCOMPARE(size.height(), 0);
        sum += size.width();
    }
    QCOMPARE(sum, growth);
    // Where the growth is 0, the signal must not come at all; a sum of 0 alone would also pass for
    // steps that cancel out.
    QCOMPARE(grown.isEmpty(), growth == 0);
}

KT_TEST(TestCameraCurtain)
#include "TestCameraCurtain.moc"
