// The camera's annotation scene through its view: the capsule pieces of the pen, strokes becoming
// groups above the picture and the earlier strokes, the pixel eraser splitting and cutting pieces
// again and leaving the picture alone, the keys and the right button, and the hand moving the
// picture and the marks together until reset.

#include "Camera/KtCameraScene.h"
#include "Camera/KtCameraView.h"
#include "Camera/KtHandTool.h"
#include "Camera/KtMarkElement.h"
#include "Camera/MarkPolygonElement.h"
#include "Camera/tests/CameraParts.h"

#include "KtTestRegistry.h"
#include "KtTestViewInput.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <utility>

namespace {

// Projects the point onto the line and limits the result to the segment, so a point past an end is
// measured to that end. For the line (0, 0) to (100, 0) and the point (103, 4), t is 1.03, cut to
// 1, and the distance is 5.
double distanceToSegment(const QPointF& p, const QLineF& line)
{
    const QPointF d = line.p2() - line.p1();
    const double length2 = QPointF::dotProduct(d, d);
    // A line without length would divide by zero. With t at 0 the result is the distance to its
    // first point.
    const double t = length2 > 0 ? qBound(0.0, QPointF::dotProduct(p - line.p1(), d) / length2, 1.0) : 0.0;
    const QPointF nearest = line.p1() + d * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// The list runs from the lowest mark to the highest, the reverse of the scene's default order.
// Tests rely on this: with two strokes, index 0 is the one underneath.
QList<KtMarkElement*> marks(QGraphicsScene* scene)
{
    QList<KtMarkElement*> found;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (auto* mark = dynamic_cast<KtMarkElement*>(item))
            found.append(mark);
    }
    return found;
}

// Looks at direct children only. The pieces of a stroke still being drawn have no parent yet, so
// they cannot be found this way.
QList<MarkPolygonElement*> pieces(const KtMarkElement* mark)
{
    QList<MarkPolygonElement*> found;
    for (QGraphicsItem* child : mark->childItems()) {
        if (auto* piece = dynamic_cast<MarkPolygonElement*>(child))
            found.append(piece);
    }
    return found;
}

// Whether any piece of the mark covers the scene point.
bool covers(const KtMarkElement* mark, const QPointF& point)
{
    for (const MarkPolygonElement* piece : pieces(mark)) {
        // The polygon is mapped into scene coordinates first. Without that, a mark shifted by the
        // hand would be tested at its old place.
        if (piece->sceneTransform().map(piece->polygon()).containsPoint(point, Qt::OddEvenFill))
            return true;
    }
    return false;
}

// The view in a window of its own, the picture a rectangle added as the camera window adds it.
struct SceneWorld
{
    SceneWorld()
    {
        // The view must be on screen before input is sent to it. The picture goes in before any
        // stroke, which puts it at the bottom of the stack.
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        picture = new QGraphicsRectItem(0, 0, 640, 480);
        picture->setBrush(Qt::darkGray);
        view.cameraScene()->addTopItem(picture);
        // Many expected numbers depend on this width: a stroke reaches 5 to either side of its
        // line.
        view.setPenWidth(10);
        view.setPenColor(Qt::black);
    }
    KtCameraScene* scene() const { return view.cameraScene(); }

    // Stands before the view because members are built in this order and destroyed in reverse, so
    // it exists for the view's whole life.
    DesignScreen design{QRect(0, 0, 1920, 1080)};
    KtCameraView view;
    QGraphicsRectItem* picture = nullptr;
};

// A horizontal stroke from (100, y) to (500, y) in steps of 20 pixels.
void drawLine(KtCameraView& view, double y)
{
    // This makes 21 points, and so 21 pieces: a disc for the press and a capsule for each of the
    // 20 steps.
    std::vector<QPointF> points;
    for (int x = 100; x <= 500; x += 20)
        points.emplace_back(x, y);
    strokeOnView(&view, points);
}

} // namespace

// Apart from capsule(), which tests a static function and needs no view, each test builds its own
// SceneWorld, so no marks or tool modes carry over.
class TestCameraScene : public QObject
{
    Q_OBJECT

private slots:
    void capsule_data();
    void capsule();
    void clickLeavesOneDisc();
    void strokesStackAboveThePicture();
    void eraserSplitsAndCutsAgain();
    void eraserLeavesEmptySpaceAndPicture();
    void keys();
    void rightButtonDoesNothing_data();
    void rightButtonDoesNothing();
    void handMovesPictureAndMarks();
    void zoomAndTurnLeaveTheMarks();
};

// The last row runs right to left and is wider than it is long: its length is about 58 and its
// width 60, so the two round ends overlap.
void TestCameraScene::capsule_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("width");
    QTest::newRow("no length: a disc") << QLineF(10, 10, 10, 10) << 10.0;
    QTest::newRow("horizontal") << QLineF(0, 0, 100, 0) << 10.0;
    QTest::newRow("vertical") << QLineF(50, 80, 50, 20) << 6.0;
    QTest::newRow("slanted") << QLineF(0, 0, 30, 40) << 8.0;
    QTest::newRow("slanted backwards") << QLineF(30, 40, -20, 10) << 60.0;
}

// Checks the shape from three sides: the distance of its corners, the points it holds or leaves
// out, and its overall size.
void TestCameraScene::capsule()
{
    QFETCH(QLineF, line);
    QFETCH(double, width);
    const QPolygonF polygon = MarkPolygonElement::capsule(line, width);
    const double r = width / 2;
    // Its outline runs at half the width from the line all round ...
    QVERIFY(polygon.size() > 8);
    // The allowance is one percent of the radius plus 0.01, for example 0.06 at a width of 10.
    for (const QPointF& point : polygon)
        QVERIFY2(qAbs(distanceToSegment(point, line) - r) < 0.01 * r + 0.01,
                 qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
    // ... so it holds what lies nearer than that, and nothing farther.
    const QPointF middle = (line.p1() + line.p2()) / 2;
    // A line without length has no normal to scale to one, so a fixed direction stands in. Any
    // direction would do for a disc.
    QLineF normal = line.length() > 0 ? line.normalVector().unitVector() : QLineF(0, 0, 0, 1);
    const QPointF across = normal.p2() - normal.p1();
    // At a width of 10 the probes lie 4.5 from the line, which must be inside, and 5.5, which must
    // be outside. Testing both ends and the middle would reveal a shape that narrows or stops
    // short.
    for (const QPointF& end : {line.p1(), middle, line.p2()}) {
        QVERIFY(polygon.containsPoint(end + across * (0.9 * r), Qt::OddEvenFill));
        QVERIFY(polygon.containsPoint(end - across * (0.9 * r), Qt::OddEvenFill));
        QVERIFY(!polygon.containsPoint(end + across * (1.1 * r), Qt::OddEvenFill));
    }
    const QRectF bounds = polygon.boundingRect();
    // The line's own rectangle grown by the radius: a line from (0, 0) to (100, 0) with radius 5
    // gives 110 by 10. It is normalized first because a line going up or left gives a negative
    // size, such as the height of -60 in the vertical row.
    const QRectF expected = QRectF(line.p1(), line.p2()).normalized().adjusted(-r, -r, r, r);
    QVERIFY(bounds.width() <= expected.width() + 0.01 && bounds.height() <= expected.height() + 0.01);
    // For a disc or a line along an axis the size must match closely. On a slanted capsule the
    // outermost points can fall between two corners of the polygon, so only the upper limit holds
    // there.
    if (line.length() == 0 || line.dx() == 0 || line.dy() == 0)
        QVERIFY(qAbs(bounds.width() - expected.width()) < 0.05 && qAbs(bounds.height() - expected.height()) < 0.05);
}

// A press and release at one point must still leave a mark, as a dot on an "i" would.
void TestCameraScene::clickLeavesOneDisc()
{
    SceneWorld world;
    QSignalSpy clicked(&world.view, &KtCameraView::clickOnScene);
    strokeOnView(&world.view, {QPointF(200, 150)});
    QCOMPARE(clicked.count(), 1);
    const QList<KtMarkElement*> found = marks(world.scene());
    QCOMPARE(found.size(), 1);
    const QList<MarkPolygonElement*> disc = pieces(found.first());
    QCOMPARE(disc.size(), 1);
    const QRectF bounds = disc.first()->sceneBoundingRect();
    // The disc is as wide as the pen. Its outline has no pen, so nothing is added to these bounds.
    QVERIFY(qAbs(bounds.width() - 10) < 0.5 && qAbs(bounds.height() - 10) < 0.5);
    QVERIFY(qAbs(bounds.center().x() - 200) < 0.5 && qAbs(bounds.center().y() - 150) < 0.5);
    QCOMPARE(disc.first()->brush().color(), QColor(Qt::black));
    QCOMPARE(disc.first()->pen().style(), Qt::NoPen);
    QCOMPARE(disc.first()->markElement(), found.first());
}

// The second stroke is sent event by event, so the scene can be examined between the press and the
// release.
void TestCameraScene::strokesStackAboveThePicture()
{
    SceneWorld world;
    drawLine(world.view, 100);
    // While the second stroke is drawn its pieces lie above everything finished.
    sendViewMouse(&world.view, QEvent::MouseButtonPress, QPointF(100, 200));
    sendViewMouse(&world.view, QEvent::MouseMove, QPointF(300, 200));
    int drawing = 0;
    for (QGraphicsItem* item : world.scene()->items()) {
        auto* piece = dynamic_cast<MarkPolygonElement*>(item);
        // A piece gets its mark only when the stroke is finished, so a missing one tells the
        // current stroke from the first.
        if (piece && !piece->markElement()) {
            ++drawing;
            QCOMPARE(piece->zValue(), KtCameraScene::kDrawingZ);
            QVERIFY(!piece->parentItem());
        }
    }
    // One disc from the press and one capsule from the single move. The release at the same point
    // adds none, so the finished group also has 2 pieces.
    QCOMPARE(drawing, 2);
    sendViewMouse(&world.view, QEvent::MouseButtonRelease, QPointF(300, 200));

    const QList<KtMarkElement*> found = marks(world.scene());
    QCOMPARE(found.size(), 2);
    QCOMPARE(pieces(found.at(0)).size(), 21);
    QCOMPARE(pieces(found.at(1)).size(), 2);
    QVERIFY(world.picture->zValue() < found.at(0)->zValue());
    QVERIFY(found.at(0)->zValue() < found.at(1)->zValue());
    // The list names the picture and the groups from bottom to top, without the pieces inside the
    // groups.
    QCOMPARE(world.scene()->ownItems(), QList<QGraphicsItem*>({world.picture, found.at(0), found.at(1)}));
    // The stroke lies at y 200 and reaches 5 to each side, so 203 is covered and 207 is not.
    QVERIFY(covers(found.at(1), QPointF(200, 203)));
    QVERIFY(!covers(found.at(1), QPointF(200, 207)));
}

// Erasing changes the pieces within a mark, never the mark's identity: the same pointer must
// remain the only group after both sweeps.
void TestCameraScene::eraserSplitsAndCutsAgain()
{
    SceneWorld world;
    drawLine(world.view, 200);
    KtMarkElement* stroke = marks(world.scene()).first();
    QVERIFY(covers(stroke, QPointF(300, 200)));
    world.view.setToolMode(KtCameraView::PixelEraser);
    // A vertical sweep across the middle: the eraser is 60 wide.
    sendViewMouse(&world.view, QEvent::MouseButtonPress, QPointF(300, 120));
    QVERIFY(world.scene()->items().size() > 0);
    QList<QGraphicsEllipseItem*> circles;
    for (QGraphicsItem* item : world.scene()->items())
        if (auto* circle = qgraphicsitem_cast<QGraphicsEllipseItem*>(item))
            circles.append(circle);
    QCOMPARE(circles.size(), 1);
    QCOMPARE(circles.first()->rect(), QRectF(270, 90, 60, 60));
    sendViewMouse(&world.view, QEvent::MouseMove, QPointF(300, 200));
    sendViewMouse(&world.view, QEvent::MouseMove, QPointF(300, 280));
    sendViewMouse(&world.view, QEvent::MouseButtonRelease, QPointF(300, 280));

    // The circle has gone; the stroke is one group still, in two parts.
    for (QGraphicsItem* item : world.scene()->items())
        QVERIFY(!qgraphicsitem_cast<QGraphicsEllipseItem*>(item));
    QCOMPARE(marks(world.scene()), QList<KtMarkElement*>({stroke}));
    // The sweep clears x from 270 to 330. 300 and 275 fall inside that band, while 260 and 340 are
    // just outside.
    QVERIFY(!covers(stroke, QPointF(300, 200)));
    QVERIFY(!covers(stroke, QPointF(275, 200)));
    QVERIFY(covers(stroke, QPointF(260, 200)));
    QVERIFY(covers(stroke, QPointF(340, 200)));
    QVERIFY(covers(stroke, QPointF(100, 200)) && covers(stroke, QPointF(500, 200)));
    // Pieces left by a cut must carry the same mark, proxy and colour as freshly drawn ones, as
    // they take part in later erasing like any others.
    for (const MarkPolygonElement* piece : pieces(stroke)) {
        QCOMPARE(piece->markElement(), stroke);
        QVERIFY(piece->strokeProxy());
        QCOMPARE(piece->brush().color(), QColor(Qt::black));
    }

    // A second erase cuts the remaining pieces again.
    dragOnView(&world.view, QPointF(200, 150), QPointF(200, 250));
    QVERIFY(!covers(stroke, QPointF(200, 200)));
    QVERIFY(covers(stroke, QPointF(160, 200)) && covers(stroke, QPointF(240, 200)));
    QVERIFY(covers(stroke, QPointF(340, 200)));
    QCOMPARE(marks(world.scene()).size(), 1);
}

void TestCameraScene::eraserLeavesEmptySpaceAndPicture()
{
    SceneWorld world;
    drawLine(world.view, 400);
    KtMarkElement* stroke = marks(world.scene()).first();
    const int before = pieces(stroke).size();
    const int items = world.scene()->items().size();
    world.view.setToolMode(KtCameraView::PixelEraser);
    // Over the picture, far from the stroke.
    dragOnView(&world.view, QPointF(50, 50), QPointF(600, 200), 8);
    QCOMPARE(pieces(stroke).size(), before);
    // An equal count also shows that the eraser's circle was taken out again.
    QCOMPARE(world.scene()->items().size(), items);
    QCOMPARE(world.picture->scene(), world.scene());
    QCOMPARE(world.picture->rect(), QRectF(0, 0, 640, 480));
}

// A comes first so that C has a real change to make. B then stands for a key without a tool, and
// none of the three may replace the cursor set beforehand.
void TestCameraScene::keys()
{
    SceneWorld world;
    world.view.setCursor(Qt::CrossCursor);
    QTest::keyClick(&world.view, Qt::Key_A);
    QCOMPARE(world.view.toolMode(), int(KtCameraView::PixelEraser));
    QTest::keyClick(&world.view, Qt::Key_C);
    QCOMPARE(world.view.toolMode(), int(KtCameraView::Pen));
    QTest::keyClick(&world.view, Qt::Key_B);
    QCOMPARE(world.view.toolMode(), int(KtCameraView::Pen));
    QCOMPARE(world.view.cursor().shape(), Qt::CrossCursor);
}

void TestCameraScene::rightButtonDoesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("pen") << int(KtCameraView::Pen);
    QTest::newRow("eraser") << int(KtCameraView::PixelEraser);
    QTest::newRow("hand") << int(KtCameraView::Hand);
}

// The drag crosses the stroke at y 300, so each tool would leave a trace if it reacted: the pen a
// new item, the eraser a hole at (300, 300), the hand a changed transform on the picture.
void TestCameraScene::rightButtonDoesNothing()
{
    QFETCH(int, mode);
    SceneWorld world;
    drawLine(world.view, 300);
    const int items = world.scene()->items().size();
    // Set after drawing, because drawLine() needs the pen.
    world.view.setToolMode(mode);
    QSignalSpy clicked(&world.view, &KtCameraView::clickOnScene);
    // A graphics view takes its mouse input through the viewport, so the events go there.
    QWidget* viewport = world.view.viewport();
    for (const auto& [type, at] : {std::pair{QEvent::MouseButtonPress, QPoint(300, 250)},
                                  std::pair{QEvent::MouseMove, QPoint(300, 350)},
                                  std::pair{QEvent::MouseButtonRelease, QPoint(300, 350)}})
        sendWidgetMouse(viewport, type, at, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(world.scene()->items().size(), items);
    QVERIFY(covers(marks(world.scene()).first(), QPointF(300, 300)));
    QCOMPARE(world.picture->transform(), QTransform());
}

void TestCameraScene::handMovesPictureAndMarks()
{
    SceneWorld world;
    drawLine(world.view, 300);
    KtMarkElement* stroke = marks(world.scene()).first();
    const QRectF strokeBefore = stroke->sceneBoundingRect();
    const QRectF pictureBefore = world.picture->sceneBoundingRect();
    world.view.setToolMode(KtCameraView::Hand);
    QSignalSpy moved(&world.view, &KtCameraView::handToolRelease);
    dragOnView(&world.view, QPointF(100, 100), QPointF(150, 130));
    // The signal comes several times within one drag, not once at its end.
    QCOMPARE(moved.count(), 4);
    QCOMPARE(world.picture->sceneBoundingRect(), pictureBefore.translated(50, 30));
    QCOMPARE(stroke->sceneBoundingRect(), strokeBefore.translated(50, 30));
    // The point (300, 300) of the stroke has moved by (50, 30).
    QVERIFY(covers(stroke, QPointF(350, 330)));
    dragOnView(&world.view, QPointF(400, 400), QPointF(380, 390));
    // Drags add up: (50, 30) and then (-20, -10) leave the picture (30, 20) from its start.
    QCOMPARE(world.picture->sceneBoundingRect(), pictureBefore.translated(30, 20));

    // Ellipse items are never moved by the hand.
    auto* ellipse = new QGraphicsEllipseItem(0, 0, 10, 10);
    world.scene()->addTopItem(ellipse);
    // Called directly, without a drag, to show that the ellipse is passed over by its type. The
    // eraser's circle is such an item too.
    world.view.handTool()->moveItems(5, 5);
    QCOMPARE(ellipse->transform(), QTransform());

    // One reset undoes both drags and the direct call together.
    world.view.resetHandTool();
    QCOMPARE(world.picture->sceneBoundingRect(), pictureBefore);
    QCOMPARE(stroke->sceneBoundingRect(), strokeBefore);
    // The hand shifts items through their transform, so a full reset leaves the identity and not
    // just a matching place.
    QCOMPARE(world.picture->transform(), QTransform());
    // Reset again after further drags: back to before the first one.
    dragOnView(&world.view, QPointF(100, 100), QPointF(110, 100));
    world.view.resetHandTool();
    QCOMPARE(world.picture->sceneBoundingRect(), pictureBefore);
}

// Marks are items beside the picture and not its children, so scaling and turning it cannot reach
// them.
void TestCameraScene::zoomAndTurnLeaveTheMarks()
{
    SceneWorld world;
    drawLine(world.view, 300);
    KtMarkElement* stroke = marks(world.scene()).first();
    const QRectF before = stroke->sceneBoundingRect();
    // What the camera window does to the picture alone.
    world.picture->setTransformOriginPoint(world.picture->rect().center());
    world.picture->setScale(2.5);
    world.picture->setRotation(90);
    QCOMPARE(stroke->sceneBoundingRect(), before);
    QVERIFY(covers(stroke, QPointF(300, 300)));
}

// Registers the class. The moc include below must follow the class, whose Q_OBJECT stands in this
// .cpp file.
KT_TEST(TestCameraScene)
#include "TestCameraScene.moc"
