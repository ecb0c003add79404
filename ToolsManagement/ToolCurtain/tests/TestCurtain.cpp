// The curtain window over a made-up screen: its zones, the pulls of its edges and corners down to
// the minimum, the middle drag, the buttons and sizes on a large screen, restore, and what the
// right button does; what shows through the picture.
#include "KtTestRegistry.h"

#include "CurtainLayout.h"
#include "CurtainPictures.h"
#include "CurtainResources.h"
#include "DrawingToolWorld.h"
#include "KtCurtainWidget.h"
#include "ToolScale.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// A curtain already placed on a screen of the given size, with helpers that speak in screen
// points. Expected geometries can then be worked out from where the pointer goes, without
// following the window's own moves.
struct CurtainWorld
{
    explicit CurtainWorld(const QRect& screen = QRect(0, 0, 1920, 1080))
        : tool(screen, screen)
    {
        window.startPlacement();
    }
    // Mouse events where the pointer is at a point of the screen: the window moves under it.
    void mouse(QEvent::Type type, const QPoint& screenPoint, Qt::MouseButton button = Qt::LeftButton,
               Qt::MouseButtons held = Qt::NoButton)
    {
        // The window's position is read anew for each event. After a step has moved the origin to
        // x 100, the screen point 330 is sent as 230.
        sendMouse(window, type, screenPoint - window.pos(), button, held);
    }
    void drag(const QPoint& from, const QList<QPoint>& through, Qt::MouseButton button = Qt::LeftButton)
    {
        // A press, the moves with the button held, then a release at the last point. The release
        // changes no geometry, so the last move decides the result.
        mouse(QEvent::MouseButtonPress, from, button);
        for (const QPoint& at : through)
            mouse(QEvent::MouseMove, at, Qt::NoButton, button);
        mouse(QEvent::MouseButtonRelease, through.isEmpty() ? from : through.last(), button);
    }

    // Declared before the window so that it is set up when the window's constructor asks for the
    // screen rule, and is destroyed after the window.
    DrawingToolWorld tool;
    KtCurtainWidget window;
};

} // namespace

// QtTest runs each test slot once for every row of the slot with the same name and the ending
// _data. Each run builds its own world, so no row depends on the geometry or drag state left by
// another.
class TestCurtain : public QObject
{
    Q_OBJECT

private slots:
    void zones_data();
    void zones();
    void drags_data();
    void drags();
    void sizesOnTheScreen_data();
    void sizesOnTheScreen();
    void cursors_data();
    void cursors();
    void rightButtonDragsNothing();
    void doubleClickOfAnyButtonRestores_data();
    void doubleClickOfAnyButtonRestores();
    void restoreButtonAndClose();
    void brushShowsOnlyThroughThePicture_data();
    void brushShowsOnlyThroughThePicture();
};

void TestCurtain::zones_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("zone");
    // The rows take the first and last pixels on both sides of the 60 px bands of a 1920 x 1080
    // window, where an error of one in an inclusive edge would show. The last column and row, 1919
    // and 1079, must still belong to a handle.
    QTest::newRow("top-left corner") << QPoint(0, 0) << int(CurtainLayout::TopLeft);
    QTest::newRow("top-left's last pixel") << QPoint(59, 59) << int(CurtainLayout::TopLeft);
    QTest::newRow("top edge's first") << QPoint(60, 0) << int(CurtainLayout::Top);
    QTest::newRow("top edge's last") << QPoint(1859, 59) << int(CurtainLayout::Top);
    QTest::newRow("top-right") << QPoint(1860, 0) << int(CurtainLayout::TopRight);
    QTest::newRow("left edge") << QPoint(0, 60) << int(CurtainLayout::Left);
    QTest::newRow("left edge's last") << QPoint(59, 1019) << int(CurtainLayout::Left);
    QTest::newRow("middle's first") << QPoint(60, 60) << int(CurtainLayout::Middle);
    QTest::newRow("middle's last") << QPoint(1859, 1019) << int(CurtainLayout::Middle);
    QTest::newRow("right edge's first column") << QPoint(1860, 540) << int(CurtainLayout::Right);
    QTest::newRow("last column: the right edge") << QPoint(1919, 540) << int(CurtainLayout::Right);
    QTest::newRow("bottom edge's first row") << QPoint(960, 1020) << int(CurtainLayout::Bottom);
    QTest::newRow("last row: the bottom edge") << QPoint(960, 1079) << int(CurtainLayout::Bottom);
    QTest::newRow("bottom-left") << QPoint(0, 1079) << int(CurtainLayout::BottomLeft);
    QTest::newRow("bottom-right") << QPoint(1919, 1079) << int(CurtainLayout::BottomRight);
}

void TestCurtain::zones()
{
    QFETCH(QPoint, at);
    QFETCH(int, zone);
    CurtainWorld world;
    QCOMPARE(world.window.zones().zoneAt(at), zone);
    // Middle is the one code that is no handle, so both answers must agree for each point.
    QCOMPARE(world.window.zones().isOnHandle(at), zone != CurtainLayout::Middle);
}

void TestCurtain::drags_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QList<QPoint>>("moves");  // where the pointer goes on the screen
    QTest::addColumn<QRect>("geometry");
    // The pull of 2000 would leave a width of -80, so the width becomes 140 and x is 1920 - 140 =
    // 1780.
    QTest::newRow("left edge 2000 px to the right: the minimum, its right edge at 1919")
        << QPoint(30, 540) << QList<QPoint>{{2030, 540}} << QRect(1780, 0, 140, 1080);
    // The first step gives x 100 and width 1820. The second point is then 330 - 100 = 230 in the
    // window, 200 past the press at 30, which gives x 300 and width 1620.
    QTest::newRow("left edge in two steps") << QPoint(30, 540) << QList<QPoint>{{130, 540}, {330, 545}}
                                            << QRect(300, 0, 1620, 1080);
    // The second move stays at the minimum with x 1780. On the way back the pointer is at 1700 -
    // 1780 = -80 in the window, 110 left of the press point, so x becomes 1670 and the width 250.
    // The edge is again 30 px left of the pointer, as at the press.
    QTest::newRow("left edge past the right and back")
        << QPoint(30, 540) << QList<QPoint>{{2030, 540}, {2500, 540}, {1700, 540}} << QRect(1670, 0, 250, 1080);
    // Measured from the press, not from the step before: 1890 - 1290 = 600, and 1920 - 600 = 1320.
    // Adding up the steps here would take the first 300 px off twice.
    QTest::newRow("right edge in") << QPoint(1890, 540) << QList<QPoint>{{1590, 540}, {1290, 500}}
                                   << QRect(0, 0, 1320, 1080);
    QTest::newRow("right edge past the left: the minimum, its left edge kept")
        << QPoint(1890, 540) << QList<QPoint>{{-500, 540}} << QRect(0, 0, 140, 1080);
    QTest::newRow("top edge down") << QPoint(960, 30) << QList<QPoint>{{960, 230}} << QRect(0, 200, 1920, 880);
    QTest::newRow("bottom edge up") << QPoint(960, 1050) << QList<QPoint>{{960, 850}} << QRect(0, 0, 1920, 880);
    QTest::newRow("top-left corner") << QPoint(30, 30) << QList<QPoint>{{330, 230}} << QRect(300, 200, 1620, 880);
    // A corner that mixes both ways of measuring: the top edge moves the origin down to y 200,
    // while the width is counted from the press, 1920 - 300 = 1620.
    QTest::newRow("top-right corner") << QPoint(1890, 30) << QList<QPoint>{{1590, 230}} << QRect(0, 200, 1620, 880);
    QTest::newRow("bottom-left corner") << QPoint(30, 1050) << QList<QPoint>{{330, 850}} << QRect(300, 0, 1620, 880);
    // The first move gives 1020 x 520; the second would make both sides negative and stops at the
    // minimum.
    QTest::newRow("bottom-right past the minimum: 140 x 120, the top-left kept")
        << QPoint(1900, 1060) << QList<QPoint>{{1000, 500}, {-1000, -2000}} << QRect(0, 0, 140, 120);
    // Pressed on the outermost pixel, which must count as a handle and not as the middle: a move
    // would shift the window and keep its width.
    QTest::newRow("last column pulls the right edge") << QPoint(1919, 540) << QList<QPoint>{{1819, 540}}
                                                      << QRect(0, 0, 1820, 1080);
    QTest::newRow("last row pulls the bottom edge") << QPoint(960, 1079) << QList<QPoint>{{960, 979}}
                                                    << QRect(0, 0, 1920, 980);
    QTest::newRow("middle by (100, 50)") << QPoint(500, 500) << QList<QPoint>{{600, 550}} << QRect(100, 50, 1920, 1080);
    // The first step moves the window to (20, 10). The second pointer position is then (380, 290)
    // in the window, 120 and 210 short of the press point, which gives (-100, -200). The window
    // may leave the screen.
    QTest::newRow("middle in steps") << QPoint(500, 500) << QList<QPoint>{{520, 510}, {400, 300}}
                                     << QRect(-100, -200, 1920, 1080);
}

void TestCurtain::drags()
{
    QFETCH(QPoint, press);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QRect, geometry);
    CurtainWorld world;
    world.drag(press, moves);
    QCOMPARE(world.window.geometry(), geometry);
    QVERIFY(!world.window.drag().isPressed());
    // The picture covers the window at its new size.
    const QSize picture = world.window.pictures().curtain().size();
    QVERIFY2(picture.width() >= geometry.width() && picture.height() >= geometry.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
    // One side fits exactly and the other may stick out: the picture keeps its aspect and is no
    // larger than needed.
    QVERIFY(picture.width() == geometry.width() || picture.height() == geometry.height());
    // The picture kept decoded between the steps has the pixels of the file read anew.
    const QImage fresh = QImage(QLatin1String(CurtainResources::kCurtainPng))
                             .scaled(geometry.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Converted first because the curtain may be kept in another format than the file's, and the
    // comparison is about the pixels.
    QCOMPARE(world.window.pictures().curtain().convertToFormat(fresh.format()), fresh);
}

void TestCurtain::sizesOnTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<QPoint>("restore");
    QTest::addColumn<QPoint>("close");
    QTest::addColumn<QRect>("buttonArea");
    // All factors are 1 here. The middle's right edge is 1859, so restore lies at 1859 - 70 = 1789
    // and, 10 below the 60 px band, at y 70; close follows 30 further right.
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(140, 120) << QSize(30, 30) << QSize(28, 28)
                                 << QPoint(1789, 70) << QPoint(1819, 70) << QRect(1779, 60, 80, 50);
    // The factors are 2, but the band stays at 60 px: restore is at 3779 - 140 = 3639 and at y 60
    // + 20 = 80, not at twice the 70 of the row above.
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QSize(280, 240) << QSize(60, 60) << QSize(56, 56)
                                 << QPoint(3639, 80) << QPoint(3699, 80) << QRect(3619, 60, 160, 100);
}

void TestCurtain::sizesOnTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, minimum);
    QFETCH(QSize, button);
    QFETCH(QSize, icon);
    QFETCH(QPoint, restore);
    QFETCH(QPoint, close);
    QFETCH(QRect, buttonArea);
    CurtainWorld world(screen);
    QCOMPARE(world.window.geometry(), screen);
    QCOMPARE(world.window.restoreSize(), screen.size());
    QCOMPARE(world.window.minimumSize(), minimum);
    world.window.grab();  // a paint lays out the buttons
    QCOMPARE(world.window.restoreButton()->size(), button);
    QCOMPARE(world.window.closeButton()->size(), button);
    QCOMPARE(world.window.restoreButton()->iconSize(), icon);
    QCOMPARE(world.window.restoreButton()->pos(), restore);
    QCOMPARE(world.window.closeButton()->pos(), close);
    QCOMPARE(world.window.zones().buttonArea(), buttonArea);
    // The handle zones stay 60 px whatever the screen.
    QCOMPARE(world.window.zones().zone(CurtainLayout::TopLeft), QRect(0, 0, 60, 60));
    QCOMPARE(world.window.zones().zone(CurtainLayout::BottomRight),
             QRect(screen.width() - 60, screen.height() - 60, 60, 60));
    // The zone leaves out 60 px at both ends, so its centre is the window's: for 1080 the icon
    // starts at 540 - 20 = 520.
    QCOMPARE(world.window.zones().iconRect(CurtainLayout::Left), QRect(10, screen.height() / 2 - 20, 40, 40));
    QCOMPARE(world.window.pictures().handleIcon(CurtainLayout::Left).size(), QSize(40, 40));
    QVERIFY(world.window.pictures().handleIcon(CurtainLayout::Middle).isNull());
}

void TestCurtain::cursors_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("cursor");
    // Opposite handles pull along the same line and share a cursor, so the eight handles need four
    // shapes.
    QTest::newRow("left") << QPoint(30, 540) << int(Qt::SizeHorCursor);
    QTest::newRow("right") << QPoint(1900, 540) << int(Qt::SizeHorCursor);
    QTest::newRow("top") << QPoint(960, 30) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(960, 1060) << int(Qt::SizeVerCursor);
    QTest::newRow("top-left") << QPoint(30, 30) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(1900, 1060) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(1900, 30) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(30, 1060) << int(Qt::SizeBDiagCursor);
    QTest::newRow("middle") << QPoint(960, 540) << int(Qt::SizeAllCursor);
    // Inside the button area, which starts at (1779, 60), but left of and above the restore button
    // at (1789, 70). The window shows the cursor it had when it was built.
    QTest::newRow("by the buttons") << QPoint(1785, 65) << int(Qt::ArrowCursor);
    // The area is 50 px high from y 60, so its last row is 109 and this point is in the plain
    // middle.
    QTest::newRow("just below them") << QPoint(1785, 111) << int(Qt::SizeAllCursor);
}

void TestCurtain::cursors()
{
    QFETCH(QPoint, at);
    QFETCH(int, cursor);
    CurtainWorld world;
    // No press comes before this move, so it takes the hover path, which only sets the cursor.
    world.mouse(QEvent::MouseMove, at, Qt::NoButton);
    QCOMPARE(int(world.window.cursor().shape()), cursor);
}

void TestCurtain::rightButtonDragsNothing()
{
    CurtainWorld world;
    // The press is ignored, so the drag never starts and the moves count as hovering. Tried from
    // the left handle here and from the middle below, as the two would change the geometry in
    // different ways.
    world.drag(QPoint(30, 540), {QPoint(330, 540)}, Qt::RightButton);
    QCOMPARE(world.window.geometry(), QRect(0, 0, 1920, 1080));
    world.drag(QPoint(500, 500), {QPoint(600, 550)}, Qt::RightButton);
    QCOMPARE(world.window.geometry(), QRect(0, 0, 1920, 1080));
    // The moves with it held only set the pointer's shape.
    QCOMPARE(int(world.window.cursor().shape()), int(Qt::SizeAllCursor));
}

void TestCurtain::doubleClickOfAnyButtonRestores_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestCurtain::doubleClickOfAnyButtonRestores()
{
    QFETCH(int, button);
    CurtainWorld world;
    // Pulls the top-left corner by (600, 300), so that both the place and the size differ from the
    // full screen before the restore.
    world.drag(QPoint(30, 30), {QPoint(630, 330)});
    QCOMPARE(world.window.geometry(), QRect(600, 300, 1320, 780));
    // On a handle, too.
    world.mouse(QEvent::MouseButtonDblClick, QPoint(630, 600), Qt::MouseButton(button));
    QCOMPARE(world.window.geometry(), QRect(0, 0, 1920, 1080));
    // Restore must also scale the picture anew, not just resize the window.
    QCOMPARE(world.window.pictures().curtain().width(), 1920);
}

void TestCurtain::restoreButtonAndClose()
{
    // A screen to the right of the origin, so that the curtain's starting place and the place
    // restore gives it can be told apart.
    CurtainWorld world(QRect(1920, 0, 1920, 1080));
    QCOMPARE(world.window.geometry(), QRect(1920, 0, 1920, 1080));
    // In the window the press is at (980, 1050), on the bottom edge. Pulling it up by 400 leaves a
    // height of 680 and the origin where it was.
    world.drag(QPoint(2900, 1050), {QPoint(2900, 650)});
    QCOMPARE(world.window.geometry(), QRect(1920, 0, 1920, 680));
    // Restore puts the curtain at the desktop's origin in the size of the screen it started on.
    world.window.restoreButton()->click();
    QCOMPARE(world.window.geometry(), QRect(0, 0, 1920, 1080));
    // Set up before the click, since the signal is emitted during it.
    QSignalSpy closed(&world.window, &KtCurtainWidget::closed);
    world.window.closeButton()->click();
    QCOMPARE(closed.size(), 1);
    // The close button ends the program as well as the window, and must do so once.
    QCOMPARE(world.tool.quits.count(), 1);
}

void TestCurtain::brushShowsOnlyThroughThePicture_data()
{
    QTest::addColumn<bool>("clearLeftHalf");
    QTest::addColumn<int>("paintedHeight");  // of a window 400 wide whose picture was made for 400 x 300
    QTest::addColumn<QColor>("left");        // what shows in the window's left half
    // Without transparency and with the picture as large as the window, paint skips the brush; the
    // other two rows each break one of these conditions.
    QTest::newRow("opaque picture: nothing under it") << false << 300 << QColor(Qt::red);
    QTest::newRow("clear left half: the brush there") << true << 300 << QColor(Qt::blue);
    QTest::newRow("window grown since: the brush below") << false << 400 << QColor(Qt::red);
}

void TestCurtain::brushShowsOnlyThroughThePicture()
{
    QFETCH(bool, clearLeftHalf);
    QFETCH(int, paintedHeight);
    QFETCH(QColor, left);
    QTemporaryDir dir;
    QImage file(200, 100, QImage::Format_ARGB32);
    file.fill(clearLeftHalf ? Qt::transparent : Qt::red);
    // Both kinds of file get a red right half. The temporary painter ends with this statement, so
    // the image is free to be saved.
    QPainter(&file).fillRect(100, 0, 100, 100, Qt::red);
    const QString path = dir.filePath(QStringLiteral("curtain.png"));
    QVERIFY(file.save(path));
    CurtainPictures pictures(QLatin1String(CurtainResources::kEdgeArrowSvg),
                             QLatin1String(CurtainResources::kCornerArrowSvg), path);
    // The file is decoded in this call, so the temporary folder must still exist here.
    pictures.reloadCurtain(QSize(400, 300));
    // Covering 400 x 300 from 200 x 100 needs the larger factor, 3 for the height, and the 200 px
    // too many in width are cut at the window's right edge.
    QCOMPARE(pictures.curtain().size(), QSize(600, 300));
    const QSize window(400, paintedHeight);
    // The rule's factors touch only the buttons and the minimum size, which this paint does not
    // use, so the handle places are the same under any rule.
    CurtainLayout layout(toolScreenRule());
    layout.update(window);
    // Whatever was there before the paint must never show.
    QImage screen(window, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::green);
    QPainter painter(&screen);
    pictures.paint(painter, QRect(QPoint(0, 0), window), QBrush(Qt::blue), layout);
    painter.end();
    // The picture's halves meet at x 300 in the window; the points miss the handle arrows.
    for (const QPoint& at : {QPoint(120, 150), QPoint(150, 280), QPoint(250, 100)})
        QCOMPARE(screen.pixelColor(at), left);
    // Red in every row: these points lie in the opaque right half, where the brush must not show
    // even when it was filled in below.
    for (const QPoint& at : {QPoint(330, 150), QPoint(395, 295)})
        QCOMPARE(screen.pixelColor(at), QColor(Qt::red));
    // The picture ends at row 299 of the 400 px high window, so the brush has to fill the rows
    // below it.
    if (paintedHeight > 300)
        QCOMPARE(screen.pixelColor(120, 370), QColor(Qt::blue));
}

KT_TEST(TestCurtain)
#include "TestCurtain.moc"
