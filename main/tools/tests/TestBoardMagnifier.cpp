// The board's magnifier over a made-up desktop of one or two screens: it grabs the whole desktop,
// the lens past each edge shows black beyond it and the desktop in place elsewhere, a frame drag
// stays within its limits, the centre goes past an edge with the toolbar beside it, the close
// button closes the window only, and a change of the lens shown on the screen leaves nothing of
// its old place behind.
#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "ScreenToolScreens.h"

#include "tools/screen/KtMagnifier.h"

#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"

#include "platform/FakeScreenGrab.h"

#include <QLineF>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// The magnifier over `count` screens of 1920 x 1080 side by side, its first paint done (which
// lays out the lens's frame).
struct MagnifierWorld
{
    explicit MagnifierWorld(int count = 1)
        : screens(QSize(1920, 1080), count)
    {
        window.setGeometry(ToolScreen::desktopGeometry());
        window.grab();
    }
    // Drags from inside the lens by `by`.
    void dragLens(const QPoint& by)
    {
        const QPoint from = window.lens().centre();
        sendPointer(window, QEvent::MouseButtonPress, from);
        sendPointer(window, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
        sendPointer(window, QEvent::MouseButtonRelease, from + by);
    }

    BoardScreens screens;
    Platform::FakeScreenGrab desktop;
    KtMagnifier window;
};

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

// A made-up desktop's channel (coordinate mod 256) far enough from its wrap for a step of scaling.
bool clearOfTheWrap(qreal coordinate)
{
    const int channel = int(std::floor(coordinate)) % 256;
    return channel > 4 && channel < 251;
}

} // namespace

class TestBoardMagnifier : public QObject
{
    Q_OBJECT

private slots:
    void coversTheWholeDesktop();
    void lensPastAnEdge_data();
    void lensPastAnEdge();
    void frameDragLimits_data();
    void frameDragLimits();
    void centrePastAnEdgeWithTheToolbar();
    void noGrabShowsTheBackground();
    void changeShownLeavesNoTrail_data();
    void changeShownLeavesNoTrail();
};

void TestBoardMagnifier::coversTheWholeDesktop()
{
    MagnifierWorld world(2);
    QCOMPARE(world.desktop.requests, (QList<QRect>{QRect(0, 0, 3840, 1080)}));
    QVERIFY(world.window.windowState() & Qt::WindowFullScreen);
    const MagnifierLens& lens = world.window.lens();
    QCOMPARE(lens.centre(), QPoint(1920, 540));
    QCOMPARE(lens.radius(), 180.0);
    QCOMPARE(lens.zoom(), 1.5);
    QCOMPARE(world.window.toolbar()->pos(), QPoint(2100, 470));
    QVERIFY(world.window.zoomSlider()->isHidden());
    QCOMPARE(world.window.closeButton()->iconSize(), QSize(24, 24));
    QVERIFY(!world.window.closeButton()->icon().isNull());
    // The close button ends the window, not the program.
    world.window.show();
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    world.window.closeButton()->click();
    QVERIFY(!world.window.isVisible());
    QCOMPARE(quitting.size(), 0);
}

void TestBoardMagnifier::lensPastAnEdge_data()
{
    QTest::addColumn<int>("screens");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("inwards");  // a unit step from the edge into the desktop
    QTest::newRow("left") << 1 << QPoint(-60, 600) << QPoint(1, 0);
    QTest::newRow("right") << 1 << QPoint(1980, 600) << QPoint(-1, 0);
    QTest::newRow("top") << 1 << QPoint(900, -60) << QPoint(0, 1);
    QTest::newRow("bottom") << 1 << QPoint(900, 1140) << QPoint(0, -1);
    QTest::newRow("right of the second screen") << 2 << QPoint(3900, 600) << QPoint(-1, 0);
    QTest::newRow("bottom across both screens") << 2 << QPoint(1920, 1140) << QPoint(0, -1);
}

void TestBoardMagnifier::lensPastAnEdge()
{
    QFETCH(int, screens);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, inwards);
    MagnifierWorld world(screens);
    world.dragLens(centre - world.window.lens().centre());
    QCOMPARE(world.window.lens().centre(), centre);
    const QImage painted = world.window.grab().toImage();
    const QSize desktop = ToolScreen::desktopGeometry().size();
    const qreal z = world.window.lens().zoom();
    const qreal r = world.window.lens().radius();
    // Along the line from the centre into the desktop: each window pixel inside the lens shows the
    // desktop point zoom times closer to the centre, black where that point is off the desktop.
    int black = 0;
    int content = 0;
    for (int d = 0; d < int(r) - 10; d += 3) {
        for (int across : {-40, 0, 40}) {
            const QPoint side(inwards.y() * across, inwards.x() * across);
            const QPoint at = centre + inwards * d + side;
            // Clear of the frame, which lies over the lens's edge.
            if (!painted.rect().contains(at) || QLineF(QPointF(at), QPointF(centre)).length() > r - 20)
                continue;
            const QPointF source = QPointF(centre) + (QPointF(at) + QPointF(0.5, 0.5) - QPointF(centre)) / z;
            const bool off = source.x() < -2 || source.y() < -2 || source.x() > desktop.width() + 2
                             || source.y() > desktop.height() + 2;
            const bool on = source.x() > 2 && source.y() > 2 && source.x() < desktop.width() - 2
                            && source.y() < desktop.height() - 2;
            const QColor shown = painted.pixelColor(at);
            const QString where = QStringLiteral("window pixel %1,%2").arg(at.x()).arg(at.y());
            if (off) {
                QVERIFY2(shown == Qt::black, qPrintable(where));
                ++black;
            } else if (on && clearOfTheWrap(source.x()) && clearOfTheWrap(source.y())) {
                QVERIFY2(near(shown, world.desktop.colourAt(source.toPoint())), qPrintable(where));
                ++content;
            }
        }
    }
    QVERIFY(black > 10);
    QVERIFY(content > 10);
}

void TestBoardMagnifier::frameDragLimits_data()
{
    QTest::addColumn<int>("screens");
    QTest::addColumn<QPoint>("press");  // from the centre
    QTest::addColumn<QPoint>("move");   // from the centre
    QTest::addColumn<qreal>("radius");
    QTest::newRow("out to 300") << 1 << QPoint(172, 0) << QPoint(300, 0) << 307.0;
    QTest::newRow("below 100 refused") << 1 << QPoint(172, 0) << QPoint(80, 0) << 180.0;
    QTest::newRow("above half the height refused") << 1 << QPoint(172, 0) << QPoint(540, 0) << 180.0;
    QTest::newRow("up to half the height") << 1 << QPoint(0, 172) << QPoint(0, 532) << 539.0;
    QTest::newRow("above half the height of two screens refused") << 2 << QPoint(172, 0) << QPoint(600, 0) << 180.0;
}

void TestBoardMagnifier::frameDragLimits()
{
    QFETCH(int, screens);
    QFETCH(QPoint, press);
    QFETCH(QPoint, move);
    QFETCH(qreal, radius);
    MagnifierWorld world(screens);
    const QPoint centre = world.window.lens().centre();
    sendPointer(world.window, QEvent::MouseButtonPress, centre + press);
    sendPointer(world.window, QEvent::MouseMove, centre + move, Qt::NoButton, Qt::LeftButton);
    sendPointer(world.window, QEvent::MouseButtonRelease, centre + move);
    QCOMPARE(world.window.lens().radius(), radius);
    QCOMPARE(world.window.lens().centre(), centre);
}

void TestBoardMagnifier::centrePastAnEdgeWithTheToolbar()
{
    MagnifierWorld world;
    world.window.on_setting_slot();
    QVERIFY(!world.window.zoomSlider()->isHidden());
    world.dragLens(QPoint(-1010, -700));
    QCOMPARE(world.window.lens().centre(), QPoint(-50, -160));
    QVERIFY(world.window.zoomSlider()->isHidden());
    world.window.grab();
    QCOMPARE(world.window.toolbar()->pos(), QPoint(130, -230));
    QCOMPARE(world.window.toolbar()->pos(), world.window.lens().panelPosition());
}

void TestBoardMagnifier::noGrabShowsTheBackground()
{
    MagnifierWorld world;
    world.desktop.available = false;
    world.window.reset();
    // The window paints its own background where there is no picture: nothing is left unpainted.
    const QImage painted = world.window.grab().toImage();
    const QColor background = world.window.palette().color(world.window.backgroundRole());
    QCOMPARE(painted.pixelColor(1500, 900), background);
    QCOMPARE(painted.pixelColor(960, 1070), background);
}

void TestBoardMagnifier::changeShownLeavesNoTrail_data()
{
    QTest::addColumn<QString>("step");
    // A pixel from the old centre and the zoom it shows the desktop at after the step: where only
    // the old lens was, the desktop itself; none for the shape.
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("drag") << "drag" << QPoint(-100, 60) << 1.0;
    QTest::newRow("drag past the left edge") << "edge" << QPoint(100, 0) << 1.0;
    QTest::newRow("frame shrunk") << "shrink" << QPoint(0, 150) << 1.0;
    QTest::newRow("zoom") << "zoom" << QPoint(-100, 60) << 2.7;
    QTest::newRow("shape") << "shape" << QPoint() << 1.0;
}

void TestBoardMagnifier::changeShownLeavesNoTrail()
{
    QFETCH(QString, step);
    QFETCH(QPoint, probe);
    QFETCH(qreal, zoom);
    MagnifierWorld world;
    // Shown at the desktop's size: the offscreen platform's screen is smaller than the full screen.
    world.window.setWindowState(Qt::WindowNoState);
    world.window.setGeometry(ToolScreen::desktopGeometry());
    world.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.window));
    QTRY_VERIFY(KtTests::shownPicture(world.window) == world.window.grab().toImage().convertToFormat(QImage::Format_RGB32));
    const QPoint centre = world.window.lens().centre();
    if (step == "drag") {
        world.dragLens(QPoint(400, 0));
    } else if (step == "edge") {
        world.dragLens(QPoint(-1000, 0));
    } else if (step == "shrink") {
        sendPointer(world.window, QEvent::MouseButtonPress, centre + QPoint(172, 0));
        sendPointer(world.window, QEvent::MouseMove, centre + QPoint(110, 0), Qt::NoButton, Qt::LeftButton);
        sendPointer(world.window, QEvent::MouseButtonRelease, centre + QPoint(110, 0));
        QCOMPARE(world.window.lens().radius(), 117.0);
    } else if (step == "zoom") {
        world.window.zoomSlider()->setValue(90);
    } else {
        world.window.on_shapChange_slot();
    }
    // What the screen shows after the repaint the change asked for is the window painted whole.
    const QImage whole = world.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTRY_VERIFY(KtTests::shownPicture(world.window) == whole);
    if (!probe.isNull()) {
        const QPointF source = QPointF(centre) + (QPointF(probe) + QPointF(0.5, 0.5)) / zoom;
        const QColor expected = world.desktop.colourAt(QPoint(int(std::floor(source.x())), int(std::floor(source.y()))));
        QVERIFY(near(KtTests::shownPicture(world.window).pixelColor(centre + probe), expected));
    }
}

KT_TEST(TestBoardMagnifier)
#include "TestBoardMagnifier.moc"
