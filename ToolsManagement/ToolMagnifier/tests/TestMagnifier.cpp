// The magnifier window over a made-up screen: its start state, the lens at each edge of the screen
// (the content in place, black beyond), the limits of its frame drags and moves, the zoom slider
// and the pinch steps, and a lens change on the screen repainting its old place.
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "DrawingToolWorld.h"
#include "KtMagnifier.h"
#include "KtSlider.h"
#include "MagnifierResources.h"

#include "platform/FakeScreenGrab.h"

#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

// The magnifier on one screen of the made-up desktop, its first paint done (which lays out the
// lens's frame, as showing it would).
struct MagnifierWorld
{
    // The window is declared last, so the tool world and the screen grab exist before it is built
    // and outlive it.
    explicit MagnifierWorld(const QRect& screen = QRect(0, 0, 1920, 1080))
        : tool(screen, screen)
    {
        // Has to come first: the geometry on the next line is taken from the screen this step
        // captured.
        window.initMagnifier();
        window.setGeometry(window.capturedScreen());
        window.grab();
    }

    // The desktop's colour under a point of the window: the captured screen's corner is added, so
    // the tests work on a screen away from the origin too. Rounding goes down rather than towards
    // zero, so -0.5 falls in pixel -1 and not in pixel 0.
    QColor desktopAt(const QPointF& local) const
    {
        return grab.colourAt(window.capturedScreen().topLeft() + QPoint(int(std::floor(local.x())), int(std::floor(local.y()))));
    }
    // Drags from inside the lens by `by`.
    void dragLens(const QPoint& by)
    {
        // The centre is kept before the lens moves. It lies inside the frame, so the press starts
        // a move and not a sizing, and the release lands where the move ended.
        const QPoint from = window.lens().centre();
        sendMouse(window, QEvent::MouseButtonPress, from);
        sendMouse(window, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
        sendMouse(window, QEvent::MouseButtonRelease, from + by);
    }

    DrawingToolWorld tool;
    Platform::FakeScreenGrab grab;
    KtMagnifier window;
};

// Colours within a step of the nearest-pixel scaling of each other.
bool near(const QColor& a, const QColor& b)
{
    // Neighbouring desktop pixels differ by one in a channel, so 2 allows the scaling to pick a
    // pixel up to two away.
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

// The channel of the made-up desktop (coordinate mod 256) is far enough from its wrap that a step
// of the scaling cannot cross it.
bool clearOfTheWrap(qreal coordinate)
{
    // Coordinate 255 has channel 255 and 256 has channel 0, so a miss of one pixel there would
    // look like a gap of 255. Channels 4 to 251 are kept. A negative coordinate gives a channel of
    // zero or less and is turned down as well.
    const int channel = int(std::floor(coordinate)) % 256;
    return channel > 3 && channel < 252;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data fills a table. Each run builds its own MagnifierWorld, so no lens state carries over from
// one row or test to the next.
class TestMagnifier : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void lensAtAnEdge_data();
    void lensAtAnEdge();
    void frameDrag_data();
    void frameDrag();
    void moveStopsAtTheScreensEdge_data();
    void moveStopsAtTheScreensEdge();
    void sliderSetsTheZoomAndMovesHideIt();
    void pinchSteps_data();
    void pinchSteps();
    void darkBackgroundKeepsTheLens();
    void changeShownLeavesNoTrail_data();
    void changeShownLeavesNoTrail();
};

void TestMagnifier::startState()
{
    MagnifierWorld world;
    const MagnifierLens& lens = world.window.lens();
    // 1080 / 6 = 180.
    QCOMPARE(lens.radius(), 180.0);
    QCOMPARE(lens.centre(), QPoint(960, 540));
    QCOMPARE(lens.zoom(), 1.5);
    QVERIFY(lens.isRound());
    QVERIFY(!lens.isDark());
    QVERIFY(world.window.zoomSlider()->isHidden());
    // The zoom is 0.03 times the slider's value, so 50 stands for the starting zoom of 1.5.
    QCOMPARE(world.window.zoomSlider()->value(), 50);
    // Exactly one request: the paint done by the world's constructor must not capture the screen
    // again.
    QCOMPARE(world.grab.requests, (QList<QRect>{QRect(0, 0, 1920, 1080)}));
    // The buttons beside the lens's right edge, 70 above its centre; their icons 24 square.
    QCOMPARE(world.window.buttonPanel()->pos(), QPoint(1140, 470));
    QCOMPARE(world.window.closeButton()->iconSize(), QSize(24, 24));
    QVERIFY(!world.window.closeButton()->icon().isNull());
    // A button shows what a click would switch to: the square while the lens is round, dark while
    // the background is the snapshot.
    QCOMPARE(lens.shapeButtonPicture(), MagnifierResources::pictures().square);
    QCOMPARE(lens.darkButtonPicture(), MagnifierResources::pictures().dark);
}

// At zoom 1.5 a lens of radius 180 shows 180 / 1.5 = 120 desktop pixels each way. The middle row
// stays clear of the edges by more than that, while the other rows lie at most 60 from one and so
// must show some black.
void TestMagnifier::lensAtAnEdge_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("in the middle") << QPoint(960, 540);
    QTest::newRow("top") << QPoint(960, 60);
    QTest::newRow("bottom") << QPoint(960, 1020);
    QTest::newRow("left") << QPoint(60, 540);
    QTest::newRow("right") << QPoint(1860, 540);
    QTest::newRow("top-left corner") << QPoint(40, 30);
}

void TestMagnifier::lensAtAnEdge()
{
    QFETCH(QPoint, centre);
    MagnifierWorld world;
    world.dragLens(centre - world.window.lens().centre());
    const MagnifierLens& lens = world.window.lens();
    QCOMPARE(lens.centre(), centre);
    // Painting is what builds the lens picture for the new centre, so this grab must come before
    // the picture is read below.
    const QImage painted = world.window.grab().toImage();
    const QImage picture = lens.lensPicture().toImage();
    const qreal r = lens.radius();
    const qreal z = lens.zoom();
    QCOMPARE(picture.size(), QSize(int(2 * r), int(2 * r)));

    // Every point of the lens shows the desktop point that lies zoom times closer to the centre,
    // black where that point is off the screen.
    int content = 0;
    int black = 0;
    // Steps of 9 over 360 pixels give 40 samples a side, 1600 in all, which keeps the test quick;
    // the outermost two pixels are left out.
    for (int ly = 2; ly < picture.height() - 2; ly += 9) {
        for (int lx = 2; lx < picture.width() - 2; lx += 9) {
            const QPointF window = QPointF(centre) - QPointF(r, r) + QPointF(lx + 0.5, ly + 0.5);
            // With the centre at y = 60, row 2 of the picture lies at window y = 60 - 180 + 2.5 =
            // -117.5 and shows desktop y = 60 - 177.5 / 1.5, about -58.3, which is black.
            const QPointF source = QPointF(centre) + (window - QPointF(centre)) / z;
            // Points within a pixel of the screen's edge are neither on nor off and go unchecked,
            // since rounding may take them to either side.
            const bool on = source.x() >= 1 && source.y() >= 1 && source.x() < 1919 && source.y() < 1079;
            const bool off = source.x() < -1 || source.y() < -1 || source.x() > 1921 || source.y() > 1081;
            const QColor shown = picture.pixelColor(lx, ly);
            if (off) {
                QVERIFY2(shown == Qt::black, qPrintable(QStringLiteral("lens pixel %1,%2").arg(lx).arg(ly)));
                ++black;
            } else if (on && clearOfTheWrap(source.x()) && clearOfTheWrap(source.y())) {
                QVERIFY2(near(shown, world.desktopAt(source)), qPrintable(QStringLiteral("lens pixel %1,%2").arg(lx).arg(ly)));
                ++content;
            }
        }
    }
    // Guards against a loop that passes because its filters skipped nearly every sample.
    QVERIFY(content > 100);
    QCOMPARE(black > 0, centre != QPoint(960, 540));

    // On the window, inside the frame, the lens is painted in its place (away from the hint in the
    // top-left corner).
    const QRect hint(0, 0, 320, 110);
    // Offsets of up to 120 stay well inside the frame of a lens of radius 180, so no frame pixel
    // is compared with the desktop.
    for (const QPoint& offset : {QPoint(-120, 0), QPoint(0, -120), QPoint(120, 0), QPoint(0, 120), QPoint(37, 41)}) {
        const QPoint at = centre + offset;
        // Near an edge some offsets leave the window: from the centre (960, 60), the one 120 up
        // lands at y = -60.
        if (!painted.rect().contains(at) || hint.contains(at))
            continue;
        // Half a pixel is added to aim at the pixel's middle, and is divided by the zoom like the
        // offset itself.
        const QPointF source = QPointF(centre) + QPointF(offset) / z + QPointF(0.5, 0.5) / z;
        if (!clearOfTheWrap(source.x()) || !clearOfTheWrap(source.y()))
            continue;
        QVERIFY2(near(painted.pixelColor(at), world.desktopAt(source)), qPrintable(QStringLiteral("window %1,%2").arg(at.x()).arg(at.y())));
    }
}

void TestMagnifier::frameDrag_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("square");
    QTest::addColumn<QPoint>("press");  // from the centre
    QTest::addColumn<QPoint>("move");   // from the centre
    QTest::addColumn<qreal>("radius");
    const QRect hd(0, 0, 1920, 1080);
    // On this screen the accepted radii are the pointer's distance from the centre plus 7: 300
    // gives 307 and 150 gives 157.
    QTest::newRow("ring out to 300") << hd << false << QPoint(172, 0) << QPoint(300, 0) << 307.0;
    QTest::newRow("ring in to 150") << hd << false << QPoint(0, -172) << QPoint(0, -150) << 157.0;
    QTest::newRow("below 100 refused") << hd << false << QPoint(172, 0) << QPoint(80, 0) << 180.0;
    // 540 + 7 = 547 is past the limit of 540, while 532 + 7 = 539 in the next row just fits.
    QTest::newRow("above half the height refused") << hd << false << QPoint(172, 0) << QPoint(540, 0) << 180.0;
    QTest::newRow("up to half the height") << hd << false << QPoint(172, 0) << QPoint(532, 0) << 539.0;
    // The lens starts at 1920 / 6 = 320. Half the height would allow 960, so it is half the width,
    // 540, that refuses this drag.
    QTest::newRow("above half the width of a portrait screen refused")
        << QRect(0, 0, 1080, 1920) << false << QPoint(0, 310) << QPoint(0, 560) << 320.0;
    // The lens starts at 2160 / 6 = 360. A radius near 180 would pass a fixed minimum of 100, so
    // the refusal shows that the minimum grows with the screen.
    QTest::newRow("below 100 f at 3840 x 2160 refused")
        << QRect(0, 0, 3840, 2160) << false << QPoint(350, 0) << QPoint(180, 0) << 360.0;
    // A square goes by the larger of the two offsets: max(250, 100) + 7 = 257. The straight
    // distance, about 269, would give 276.
    QTest::newRow("square frame's corner") << hd << true << QPoint(175, 175) << QPoint(250, 100) << 257.0;
    QTest::newRow("inside the lens moves it") << hd << false << QPoint(100, 0) << QPoint(300, 0) << 180.0;
}

void TestMagnifier::frameDrag()
{
    QFETCH(QRect, screen);
    QFETCH(bool, square);
    QFETCH(QPoint, press);
    QFETCH(QPoint, move);
    QFETCH(qreal, radius);
    MagnifierWorld world(screen);
    if (square) {
        // The paint after the switch lays out the square frame; until then the frame is still the
        // ring, which the corner press would miss.
        world.window.on_shapChange_slot();
        world.window.grab();
    }
    const QPoint centre = world.window.lens().centre();
    sendMouse(world.window, QEvent::MouseButtonPress, centre + press);
    sendMouse(world.window, QEvent::MouseMove, centre + move, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(world.window.lens().radius(), radius);
}

void TestMagnifier::moveStopsAtTheScreensEdge_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::newRow("screen at the origin") << QRect(0, 0, 1920, 1080);
    // The expected centres are the same as for the first screen because the lens counts in window
    // coordinates. A bound left in desktop coordinates would fail only in this row.
    QTest::newRow("screen at 1920, 0") << QRect(1920, 0, 1920, 1080);
}

void TestMagnifier::moveStopsAtTheScreensEdge()
{
    QFETCH(QRect, screen);
    MagnifierWorld world(screen);
    QCOMPARE(world.window.capturedScreen(), screen);
    QCOMPARE(world.grab.requests, (QList<QRect>{screen}));
    const QPoint start = world.window.lens().centre();
    sendMouse(world.window, QEvent::MouseButtonPress, start);
    // 960 + 959 = 1919, the last column of a screen 1920 wide.
    sendMouse(world.window, QEvent::MouseMove, start + QPoint(959, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(world.window.lens().centre(), QPoint(1919, 540));
    // One more pixel would leave the screen: the lens stays; the next step counts from there.
    sendMouse(world.window, QEvent::MouseMove, start + QPoint(960, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(world.window.lens().centre(), QPoint(1919, 540));
    // The refused step still moved the point the drag counts from to +960, so this step is (0,
    // -540) and takes the centre from 540 to 0. Counted from +959 it would be one too far right
    // and refused.
    sendMouse(world.window, QEvent::MouseMove, start + QPoint(960, -540), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(world.window.lens().centre(), QPoint(1919, 0));
    sendMouse(world.window, QEvent::MouseMove, start + QPoint(960, -541), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(world.window.lens().centre(), QPoint(1919, 0));
    // Again counted from the refused point: (-959, -540) less (960, -541) is (-1919, 1), which
    // takes (1919, 0) to (0, 1).
    sendMouse(world.window, QEvent::MouseMove, start + QPoint(-959, -540), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(world.window.lens().centre(), QPoint(0, 1));
}

void TestMagnifier::sliderSetsTheZoomAndMovesHideIt()
{
    MagnifierWorld world;
    world.window.settingButton()->click();
    KtSlider* slider = world.window.zoomSlider();
    QVERIFY(!slider->isHidden());
    // 40 right of the lens's edge at 960 + 180 = 1140, and 2 below the centre's height.
    QCOMPARE(slider->pos(), QPoint(1180, 542));
    QCOMPARE(slider->size(), QSize(150, 30));
    QCOMPARE(slider->minimum(), 33);
    QCOMPARE(slider->maximum(), 100);
    slider->setValue(33);
    // 33 x 0.03 = 0.99, the lowest zoom the slider can give; its top, 100, gives 3.
    QCOMPARE(world.window.lens().zoom(), 0.99);
    slider->setValue(100);
    QCOMPARE(world.window.lens().zoom(), 3.0);

    // A pressed move anywhere hides the slider, also one that neither moves nor sizes the lens.
    sendMouse(world.window, QEvent::MouseButtonPress, QPoint(100, 900));
    sendMouse(world.window, QEvent::MouseMove, QPoint(120, 910), Qt::NoButton, Qt::LeftButton);
    QVERIFY(slider->isHidden());
    sendMouse(world.window, QEvent::MouseButtonRelease, QPoint(120, 910));

    // During a pinch the pointer moves nothing and leaves the slider.
    world.window.settingButton()->click();
    world.window.pinchStep(Qt::GestureStarted, 1.0);
    // The press itself is taken during the pinch; only the moves are dropped, as the last step of
    // this test relies on.
    sendMouse(world.window, QEvent::MouseButtonPress, QPoint(960, 540));
    sendMouse(world.window, QEvent::MouseMove, QPoint(1060, 540), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(world.window.lens().centre(), QPoint(960, 540));
    QVERIFY(!slider->isHidden());
    world.window.pinchStep(Qt::GestureFinished, 1.0);
    // The drag counts from its press: the moves during the pinch were dropped.
    sendMouse(world.window, QEvent::MouseMove, QPoint(1160, 540), Qt::NoButton, Qt::LeftButton);
    // 1160 - 960 = 200 from the press. Had the dropped move to 1060 counted, the lens would have
    // stopped at 1060.
    QCOMPARE(world.window.lens().centre(), QPoint(1160, 540));
    QVERIFY(slider->isHidden());
}

void TestMagnifier::pinchSteps_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("radius");
    // The radius changes by 180 x (scale - 1), cut to a whole number: 1.25 adds 45.
    QTest::newRow("grow by a quarter") << 1.25 << 225.0;
    QTest::newRow("shrink by a quarter") << 0.75 << 135.0;
    QTest::newRow("the step truncated") << 1.2 << 215.0;  // 180 x 0.19999... = 35.99...
    // 180 x 0.5 = 90 is under the minimum, and 4.0 in the next row would give 720, over 1080 / 2 =
    // 540. A refused step leaves the radius as it was instead of stopping at the limit.
    QTest::newRow("below 100 refused") << 0.5 << 180.0;
    QTest::newRow("beyond half the desktop's height refused") << 4.0 << 180.0;
    // 180 x 3 = 540 is the limit itself, which is still allowed.
    QTest::newRow("up to half the desktop's height") << 3.0 << 540.0;
    // 180 x 0.004 = 0.72 is cut to 0.
    QTest::newRow("no change") << 1.004 << 180.0;
}

void TestMagnifier::pinchSteps()
{
    QFETCH(qreal, scale);
    QFETCH(qreal, radius);
    MagnifierWorld world;
    world.window.pinchStep(Qt::GestureStarted, 1.0);
    world.window.pinchStep(Qt::GestureUpdated, scale);
    QCOMPARE(world.window.lens().radius(), radius);
    QVERIFY(world.window.lens().isPinching());
    world.window.pinchStep(Qt::GestureFinished, 1.0);
    QVERIFY(!world.window.lens().isPinching());
}

void TestMagnifier::darkBackgroundKeepsTheLens()
{
    MagnifierWorld world;
    world.window.darkButton()->click();
    QVERIFY(world.window.lens().isDark());
    QCOMPARE(world.window.lens().darkButtonPicture(), MagnifierResources::pictures().light);
    const QImage painted = world.window.grab().toImage();
    // This point lies well outside the lens, so it shows the background.
    QCOMPARE(painted.pixelColor(1500, 900), QColor(Qt::black));
    // The pixel is (30, 20) from the centre, plus half a pixel, and the zoom of 1.5 brings that
    // offset closer to the centre.
    QVERIFY(near(painted.pixelColor(990, 560), world.desktopAt(QPointF(960 + 30.5 / 1.5, 540 + 20.5 / 1.5))));
    world.window.darkButton()->click();
    QVERIFY(near(world.window.grab().toImage().pixelColor(1500, 900), world.desktopAt(QPointF(1500, 900))));
}

void TestMagnifier::changeShownLeavesNoTrail_data()
{
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<qreal>("pinch");
    QTest::newRow("drag") << QPoint(-400, 100) << 1.0;
    QTest::newRow("pinch in") << QPoint() << 0.6;
}

// Compares what partial repaints left on the screen with a fresh painting of the whole window, so
// any part of the old lens that was not repainted shows up as a difference.
void TestMagnifier::changeShownLeavesNoTrail()
{
    QFETCH(QPoint, drag);
    QFETCH(qreal, pinch);
    MagnifierWorld world;
    world.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.window));
    // Waits until the first full paint is on the screen; otherwise that paint, arriving late,
    // could cover a missing repaint. Both pictures are brought to one format so that only their
    // colours are compared.
    QTRY_VERIFY(KtTests::shownPicture(world.window) == world.window.grab().toImage().convertToFormat(QImage::Format_RGB32));
    // The pinch row has a null drag and the drag row a pinch of 1.0, so each row makes a single
    // change.
    if (!drag.isNull())
        world.dragLens(drag);
    world.window.pinchStep(Qt::GestureStarted, 1.0);
    world.window.pinchStep(Qt::GestureUpdated, pinch);
    world.window.pinchStep(Qt::GestureFinished, 1.0);
    // Below the old lens's rim, clear of the new lens: the screen shows the desktop there again.
    const QPoint oldRim(960, 540 + 170);
    // Checks the test's own set-up: the point is about 406 from the dragged lens's centre, and 170
    // from that of the pinched one, whose radius is about 108.
    QVERIFY(QLineF(QPointF(oldRim), QPointF(world.window.lens().centre())).length() > world.window.lens().radius() + 5);
    const QImage whole = world.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTRY_VERIFY(KtTests::shownPicture(world.window) == whole);
    QVERIFY(near(whole.pixelColor(oldRim), world.desktopAt(QPointF(oldRim))));
}

KT_TEST(TestMagnifier)
#include "TestMagnifier.moc"
