// The ink classes: the smoothing of writing-brush points, the colour and width of an ink element
// built segment by segment, and the writing brush that the board draws itself (mode 7).

#include "KtTestRegistry.h"
#include "ShownBoard.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/InkElement.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "canvas/WXBezierCurve.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A shown main board, (0, 0) to (800, 600) of the page at the view's top-left, in mode 7 with a
// 12-pixel red brush.
struct BrushBoard
{
    // The page is laid out and the brush set before the board is shown. The wait for exposure
    // matters because the tests send their input to the viewport at once.
    BrushBoard()
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        layOutPlainBoard(board, slide);
        // The width has a fraction on purpose: writingBrushStroke compares it exactly, so rounding
        // it to whole pixels on its way to the element would fail there.
        board.boardState()->setWritingBrushThickness(12.5);
        board.boardState()->setWritingBrushColor(QColor(200, 0, 0));
        board.setMode(Q_CANVAS_ENUM::Mode_WritingBrush);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    }

    // Looks through the page's elements, so a live stroke that has not become an element is left
    // out. Without a page given it searches the first one.
    QList<MaoBiGraphicsElement*> brushes(Slide* on = nullptr) const
    {
        QList<MaoBiGraphicsElement*> found;
        for (IElement* e : (on ? on : slide)->elements())
            if (auto* brush = dynamic_cast<MaoBiGraphicsElement*>(e))
                found.append(brush);
        return found;
    }
    // Goes through the page's raw items, because a live stroke is told by its item type and is not
    // yet an element. Each comparison adds 0 or 1.
    int previews() const
    {
        int count = 0;
        for (QGraphicsItem* item : slide->items())
            count += item->type() == Q_CANVAS_ENUM::InternalItem_StrokePreview;
        return count;
    }
    // The first point is pressed and the rest are moved to; the release repeats the last point, so
    // {a, b} gives press a, move b, release b. The list must not be empty, since first() and
    // last() need a point.
    void stroke(const QList<QPoint>& points)
    {
        QTest::mousePress(board.viewport(), Qt::LeftButton, {}, points.first());
        for (const QPoint& p : points.mid(1))
            QTest::mouseMove(board.viewport(), p);
        QTest::mouseRelease(board.viewport(), Qt::LeftButton, {}, points.last());
    }

    Board board;
    // Stays the first page even when a test turns to another one, so brushes() and previews() keep
    // looking here.
    Slide* slide;
};

// The last point lies count - 1 steps from the first: 40 points from (10, 10) by (7, 3) end at
// (283, 127).
QList<QPointF> line(QPointF from, QPointF step, int count)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(from + i * step);
    return points;
}

// The middle node is away from the full-width start and the tapered end, so it shows what speed
// alone does to the width. The list must not be empty.
double middleWidth(const QList<PointNode>& nodes)
{
    return nodes.at(nodes.size() / 2).width;
}

} // namespace

// Each slot builds its own board, curve or ink, so no state passes from one test to the next. A
// slot ending in _data fills the rows for the slot of the same name, which then runs once per row.
class TestInk : public QObject
{
    Q_OBJECT

private slots:
    void brushPoints_data();
    void brushPoints();
    void fastStrokesThinAndTheTailTapers();
    void inkTakesItsSegmentsLook();
    void segmentOutlineIsTheWidenedLine_data();
    void segmentOutlineIsTheWidenedLine();
    void writingBrushStroke();
    void writingBrushFingers();
    void writingBrushStrokeStaysOnItsPage();
    void writingBrushLeavesToolsAlone();
    void pencilBoardShowsEveryChange_data();
    void pencilBoardShowsEveryChange();
    void finishedStrokesHaveSmoothEdges_data();
    void finishedStrokesHaveSmoothEdges();
};

// Where the number of nodes depends on the smoothing, -1 asks only for more nodes than input
// points. In the row without points the two end columns are placeholders, since the test returns
// before it compares them.
void TestInk::brushPoints_data()
{
    QTest::addColumn<QList<QPointF>>("input");
    QTest::addColumn<int>("brush");
    QTest::addColumn<int>("count");  // -1: many
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("last");
    QTest::newRow("no points") << QList<QPointF>{} << 10 << 0 << QPointF() << QPointF();
    QTest::newRow("a tap is one dot of the full width") << QList<QPointF>{{5, 5}} << 10 << 1 << QPointF(5, 5) << QPointF(5, 5);
    // The later points lie 0.1 and 0.2 from the first, too near to make a stroke, and the dot
    // stands at the first point, not at an average.
    QTest::newRow("points on one spot are one dot")
        << QList<QPointF>{{5, 5}, {5.1, 5}, {5, 5.2}} << 10 << 1 << QPointF(5, 5) << QPointF(5, 5);
    QTest::newRow("two points: from the first to the last") << QList<QPointF>{{0, 0}, {100, 0}} << 8 << -1
                                                            << QPointF(0, 0) << QPointF(100, 0);
    QTest::newRow("a curve through many points") << line({10, 10}, {7, 3}, 40) << 20 << -1 << QPointF(10, 10)
                                                 << QPointF(10 + 39 * 7, 10 + 39 * 3);
    // The bad point lies between two good ones, so the stroke must still run from (0, 0) to (50,
    // 0) with no gap where it was.
    QTest::newRow("points that are no numbers are left out")
        << QList<QPointF>{{0, 0}, {qQNaN(), 3}, {50, 0}} << 4 << -1 << QPointF(0, 0) << QPointF(50, 0);
    QTest::newRow("a width below 1 counts as 1") << QList<QPointF>{{2, 2}} << 0 << 1 << QPointF(2, 2) << QPointF(2, 2);
}

// Checks the count and the ends first, then each node's width and its distance from the node
// before, and last that a second take gives nothing.
void TestInk::brushPoints()
{
    QFETCH(QList<QPointF>, input);
    QFETCH(int, brush);
    QFETCH(int, count);
    QFETCH(QPointF, first);
    QFETCH(QPointF, last);
    WXBezierCurve curve;
    curve.setBrushWidth(brush);
    curve.setInputPoints(input);
    const QList<PointNode> nodes = curve.takeResultPoints();
    if (count >= 0)
        QCOMPARE(nodes.size(), count);
    else
        QVERIFY(nodes.size() > input.size());
    // The row without points is done here; first() and last() below need at least one node.
    if (nodes.isEmpty())
        return;
    QCOMPARE(nodes.first().pt, first);
    QCOMPARE(nodes.last().pt, last);
    // The same floor as the curve is expected to apply: brush 0 is checked against a full width of
    // 1.
    const double full = qMax(brush, 1);
    if (nodes.size() == 1)
        QCOMPARE(nodes.first().width, full);
    // The largest gap allowed is a quarter of the brush but at least 1: brush 20 gives 5, brush 8
    // gives 2 and brush 4 gives 1. The 1e-9 added below takes up rounding in the lengths.
    const double spacing = qMax(1.0, full / 4);
    for (int i = 0; i < nodes.size(); ++i) {
        QVERIFY2(nodes[i].width > 0 && nodes[i].width <= full, qPrintable(QString::number(nodes[i].width)));
        // Close enough that the outline's discs overlap.
        if (i > 0)
            QVERIFY(QLineF(nodes[i - 1].pt, nodes[i].pt).length() <= spacing + 1e-9);
    }
    // The input is used up.
    QVERIFY(curve.takeResultPoints().isEmpty());
}

// The points carry no times, so the distance between neighbours stands for speed. The strokes are
// of similar length, 398 and 360, but one has points 2 apart and the other 40. One curve serves
// both, which relies on the first take having used up its input.
void TestInk::fastStrokesThinAndTheTailTapers()
{
    WXBezierCurve curve;
    curve.setBrushWidth(20);
    curve.setInputPoints(line({0, 0}, {2, 0}, 200));
    const QList<PointNode> slow = curve.takeResultPoints();
    curve.setInputPoints(line({0, 0}, {40, 0}, 10));
    const QList<PointNode> fast = curve.takeResultPoints();
    // Slow writing keeps over nine tenths of the brush of 20. The fast stroke is measured against
    // the slow one, so it must come out below 15 even if the slow one has the full 20.
    QVERIFY(middleWidth(slow) > 18);
    QVERIFY(middleWidth(fast) < middleWidth(slow) * 0.75);
    // Where the brush lifts, it narrows to about a third.
    QVERIFY(slow.last().width < 8);
    // With the line above this holds the lifted end between 5 and 8, around a third of 20, so the
    // tail neither stays broad nor runs out to nothing.
    QVERIFY(slow.last().width > 5);
    // The taper belongs to the tail alone: the stroke starts at full width.
    QCOMPARE(slow.first().width, 20.0);
}

// Follows the look in both directions: the ink takes its colour from a segment that joins it, and
// a later change on the ink goes down to that segment.
void TestInk::inkTakesItsSegmentsLook()
{
    InkElement ink;
    QCOMPARE(ink.inkColor(), QColor(Qt::black));
    ink.setRawInkThickness(7);
    QCOMPARE(ink.rawInkThickness(), 7.0);
    QCOMPARE(ink.inkThickness(), 7.0);
    auto* segment = new PolygonInkElement(QLineF(0, 0, 10, 0), 7, false, false);
    // Half transparent, so the comparison below also notices if the alpha is lost between segment
    // and ink.
    segment->setColor(QColor(0, 128, 0, 128));
    ink.addToGroup(segment);
    // The segment is put into the group first and then told which ink it belongs to; the stroke
    // helper in pencilBoardShowsEveryChange keeps the same order.
    segment->setInkElement(&ink);
    QCOMPARE(ink.inkColor(), QColor(0, 128, 0, 128));
    ink.setInkColor(Qt::blue);
    // A segment is a filled outline, so its colour is read from the brush.
    QCOMPARE(segment->brush().color(), QColor(Qt::blue));
    QCOMPARE(ink.inkColor(), QColor(Qt::blue));
    ink.setInkThickness(3);
    QCOMPARE(ink.inkThickness(), 3.0);
    // The raw thickness keeps the 7 it was given while the shown thickness and the segment's width
    // go to 3.
    QCOMPARE(ink.rawInkThickness(), 7.0);
    QCOMPARE(segment->width(), 3.0);
    // Nonsense is refused.
    ink.setRawInkThickness(-1);
    QCOMPARE(ink.rawInkThickness(), 7.0);
}

// The rows cover a line that runs right to left, a width under the smallest one drawn, and a line
// without length, whose outline must be a full circle of radius 4.
void TestInk::segmentOutlineIsTheWidenedLine_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("width");
    QTest::newRow("thin, slanted") << QLineF(10, 10, 30, 17) << 3.0;
    QTest::newRow("hair line") << QLineF(0, 0, 0, 5) << 0.2;
    QTest::newRow("wide, backwards") << QLineF(200, 50, 40, 90) << 40.0;
    QTest::newRow("a dot") << QLineF(5, 5, 5, 5) << 8.0;
}

// The outline is what the stroke covers: every point within half the width of the line, round at
// both ends, and nothing further; the same shape however the line runs.
void TestInk::segmentOutlineIsTheWidenedLine()
{
    QFETCH(QLineF, line);
    QFETCH(double, width);
    const PolygonInkElement segment(line, width, false, false);
    const QPolygonF outline = segment.polygon();
    QVERIFY(outline.isClosed());
    // A width under 0.5 is drawn as 0.5, so the hair line of 0.2 is checked with a radius of 0.25,
    // not 0.1.
    const double radius = qMax(width, 0.5) / 2;
    // Projects the point on the line and holds t between 0 and 1, so past an end the distance is
    // to that end, which makes the ends round. For the line (0, 0) to (0, 5) and the point (0, 8),
    // t is 40 / 25 = 1.6, held to 1, and the distance is 3. A dot has squared length 0, so t is
    // set to 0 instead of dividing by it.
    auto distance = [&line](const QPointF& p) {
        const QPointF d = line.p2() - line.p1();
        const double squared = QPointF::dotProduct(d, d);
        const double t = squared > 0 ? qBound(0.0, QPointF::dotProduct(p - line.p1(), d) / squared, 1.0) : 0.0;
        return QLineF(p, line.p1() + t * d).length();
    };
    // The corners lie on the true edge itself, so the straight sides between them can only cut
    // inside it at the round ends. That is why the checks below give slack inwards but none
    // outwards.
    for (const QPointF& corner : outline)
        QVERIFY2(qAbs(distance(corner) - radius) < 1e-9, qPrintable(QString::number(distance(corner))));
    // Its bounds are the widened line's, and a grid over them is inside exactly where the widened
    // line is, but for a sliver at its edge.
    const QRectF covered = QRectF(line.p1(), line.p2()).normalized().adjusted(-radius, -radius, radius, radius);
    QVERIFY(covered.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(outline.boundingRect()));
    QVERIFY(outline.boundingRect().contains(covered.adjusted(0.15, 0.15, -0.15, -0.15)));
    // Two more pixels on each side give the grid points that must be outside, and keep its steps
    // above zero even for a dot.
    const QRectF bounds = covered.adjusted(-2, -2, 2, 2);
    for (double x = bounds.left(); x <= bounds.right(); x += bounds.width() / 40) {
        for (double y = bounds.top(); y <= bounds.bottom(); y += bounds.height() / 40) {
            const QPointF p(x, y);
            // Points between radius - 0.15 and radius are not judged: that is the sliver the
            // straight sides may cut off.
            if (distance(p) < radius - 0.15)
                QVERIFY2(outline.containsPoint(p, Qt::OddEvenFill), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            else if (distance(p) > radius)
                QVERIFY2(!outline.containsPoint(p, Qt::OddEvenFill), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

// Follows one stroke through its life: a live preview while the button is down, an element and one
// undo step after the release.
void TestInk::writingBrushStroke()
{
    BrushBoard b;
    // Watches from before the press, so the count of 1 further down covers the whole stroke, moves
    // included.
    QSignalSpy added(b.slide, &Slide::elementsAddedEvent);
    QTest::mousePress(b.board.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(b.board.viewport(), QPoint(150, 120));
    // The live stroke shows while the brush is down; nothing is an element yet.
    QCOMPARE(b.previews(), 1);
    QVERIFY(b.brushes().isEmpty());
    QVERIFY(b.board.boardState()->m_bTouchingBoard);
    QTest::mouseMove(b.board.viewport(), QPoint(200, 140));
    QTest::mouseRelease(b.board.viewport(), Qt::LeftButton, {}, QPoint(200, 140));

    const QList<MaoBiGraphicsElement*> brushes = b.brushes();
    QCOMPARE(brushes.size(), 1);
    MaoBiGraphicsElement* brush = brushes.first();
    QCOMPARE(brush->m_dThickness, 12.5);
    QCOMPARE(brush->m_color, QColor(200, 0, 0));
    // View and page coordinates agree on this board, so the mouse positions can be compared with
    // the element's points directly.
    QCOMPARE(brush->points().first().pt, QPointF(100, 100));
    QCOMPARE(brush->points().last().pt, QPointF(200, 140));
    QVERIFY(brush->boundingRect().contains(QRectF(100, 100, 100, 40)));
    QCOMPARE(added.count(), 1);
    QCOMPARE(b.previews(), 0);
    QVERIFY(!b.board.boardState()->m_bTouchingBoard);

    // One undo step takes it off the page again, and redo brings it back.
    QVERIFY(b.board.undoManager()->canUndo());
    b.board.undoManager()->undo(1);
    QVERIFY(b.brushes().isEmpty());
    // Nothing is left after a single undo, which shows that the stroke was pushed as one step and
    // not one per move.
    QVERIFY(!b.board.undoManager()->canUndo());
    b.board.undoManager()->redo(1);
    // Compares pointers: redo must put back the same element, not an equal copy.
    QCOMPARE(b.brushes(), brushes);

    // The brush only draws in its mode.
    b.board.setMode(Q_CANVAS_ENUM::Mode_Select);
    b.stroke({{300, 300}, {350, 300}});
    QCOMPARE(b.brushes().size(), 1);
}

void TestInk::writingBrushFingers()
{
    BrushBoard b;
    QTouchDevice* device = QTest::createTouchDevice();
    QWidget* viewport = b.board.viewport();
    // The touch event goes out when the temporary sequence is destroyed at the end of the
    // statement, so both presses arrive in one event.
    QTest::touchEvent(viewport, device).press(0, QPoint(10, 10), viewport).press(1, QPoint(10, 200), viewport);
    QTest::touchEvent(viewport, device).move(0, QPoint(80, 10), viewport).move(1, QPoint(80, 200), viewport);
    QCOMPARE(b.previews(), 2);
    // The second finger is reported as still down, so the first finger's stroke must become an
    // element on its own without ending the other.
    QTest::touchEvent(viewport, device).release(0, QPoint(90, 10), viewport).stationary(1);
    QCOMPARE(b.brushes().size(), 1);
    QTest::touchEvent(viewport, device).release(1, QPoint(90, 200), viewport);
    // Each finger its own stroke, its own element and its own step; the mouse events the toolkit
    // makes from the touch draw nothing more.
    QCOMPARE(b.brushes().size(), 2);
    QCOMPARE(b.previews(), 0);
    b.board.undoManager()->undo(1);
    b.board.undoManager()->undo(1);
    QVERIFY(b.brushes().isEmpty());

    // A cancelled touch leaves nothing.
    QTest::touchEvent(viewport, device).press(0, QPoint(300, 300), viewport);
    QTest::touchEvent(viewport, device).move(0, QPoint(350, 300), viewport);
    // The test's touch sequence has no call for a cancel, so the event is built and sent by hand.
    QTouchEvent cancel(QEvent::TouchCancel, device);
    QApplication::sendEvent(viewport, &cancel);
    QCOMPARE(b.previews(), 0);
    QVERIFY(b.brushes().isEmpty());
    // Both finger strokes were undone above, so a step found here could only come from the
    // cancelled touch.
    QVERIFY(!b.board.undoManager()->canUndo());
}

// Three strokes are cut across by something else before their release: a page change, a mode
// change and the deletion of the page.
void TestInk::writingBrushStrokeStaysOnItsPage()
{
    BrushBoard b;
    auto* second = new Slide;
    b.board.insert(second, false);
    // Begun on the first page, lifted after the page changed: the element is where it was drawn.
    QTest::mousePress(b.board.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(b.board.viewport(), QPoint(150, 100));
    // Turns the page while the button is down. The release then arrives with the second page
    // shown, yet the element must go to the first.
    b.board.setSlide(second);
    QTest::mouseRelease(b.board.viewport(), Qt::LeftButton, {}, QPoint(200, 100));
    QCOMPARE(b.brushes(b.slide).size(), 1);
    QVERIFY(b.brushes(second).isEmpty());

    // A stroke whose mode ends before it is lifted leaves nothing.
    QTest::mousePress(b.board.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(b.board.viewport(), QPoint(150, 100));
    // The mode change itself must drop the live stroke; the release that follows comes in select
    // mode and must not finish it.
    b.board.setMode(Q_CANVAS_ENUM::Mode_Select);
    QTest::mouseRelease(b.board.viewport(), Qt::LeftButton, {}, QPoint(200, 100));
    QVERIFY(b.brushes(second).isEmpty());
    // previews() looks at the first page only, so the second page's items are searched here
    // directly.
    for (QGraphicsItem* item : second->items())
        QVERIFY(item->type() != Q_CANVAS_ENUM::InternalItem_StrokePreview);

    // A page deleted under a stroke takes the live stroke with it, and the release adds nothing.
    b.board.setMode(Q_CANVAS_ENUM::Mode_WritingBrush);
    QTest::mousePress(b.board.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(b.board.viewport(), QPoint(150, 100));
    // The page is the shown one and carries a live stroke at this moment. The pointer dangles from
    // here on, so the checks below use the first page and the undo manager.
    delete second;
    QTest::mouseRelease(b.board.viewport(), Qt::LeftButton, {}, QPoint(200, 100));
    // The one brush is still that of the first part of this test; the last release must not have
    // put its stroke on the page that remains.
    QCOMPARE(b.brushes(b.slide).size(), 1);
    QVERIFY(!b.board.undoManager()->canUndo());
}

void TestInk::writingBrushLeavesToolsAlone()
{
    BrushBoard b;
    // A geometry tool of the board program lying on the page.
    class Tool : public QGraphicsRectItem
    {
    public:
        Tool()
            : QGraphicsRectItem(0, 0, 100, 100)
        {
        }
        // Its type is what tells this plain rectangle from other items as a measuring tool.
        int type() const override { return Q_CANVAS_ENUM::ElementType_MeasureTool; }
        // Does not call the base class, which would ignore the press on an item that can be
        // neither moved nor selected; so the press stays with the tool and is counted.
        void mousePressEvent(QGraphicsSceneMouseEvent*) override { ++presses; }
        int presses = 0;
    };
    auto* tool = new Tool;
    // The tool covers (300, 300) to (400, 400). The first stroke lies wholly on it and must reach
    // it as a press; the second starts at (100, 100), clear of it, and must draw.
    tool->setPos(300, 300);
    b.slide->addItem(tool);
    b.stroke({{350, 350}, {380, 350}});
    QCOMPARE(tool->presses, 1);
    QVERIFY(b.brushes().isEmpty());
    b.stroke({{100, 100}, {150, 100}});
    QCOMPARE(b.brushes().size(), 1);
}

// The word in each row picks the branch in the test. A word that matches none would change
// nothing, and the test would fail where it asks for a visible difference.
void TestInk::pencilBoardShowsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a stroke recoloured") << "recolour";
    QTest::newRow("a stroke moved") << "move";
    QTest::newRow("a stroke taken off the page") << "remove";
    QTest::newRow("a new stroke") << "add";
    QTest::newRow("zoomed") << "zoom";
    QTest::newRow("scrolled") << "scroll";
    QTest::newRow("the view's background") << "background";
    QTest::newRow("another page") << "page";
}

// In pencil mode the main board answers repaints from a picture of what it painted last (the ink
// canvas over it repaints it at every point): whatever changes, it shows what it would show
// without its picture.
void TestInk::pencilBoardShowsEveryChange()
{
    QFETCH(QString, change);
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    // The view is half as wide and high as the page, which leaves room to scroll. Without scroll
    // bars and frame the viewport keeps its size when zoomed, so the grabs can be compared.
    board.resize(400, 300);
    board.setFrameShape(QFrame::NoFrame);
    board.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* slide = new Slide;
    slide->setSceneRect(0, 0, 800, 600);
    board.insert(slide, true);
    // Half the view is 200 by 150, so this centre shows the page from (0, 0) to (400, 300).
    board.centerOn(200, 150);
    auto stroke = [](QLineF line, QColor colour) {
        auto* ink = new InkElement;
        auto* segment = new PolygonInkElement(line, 16, false, false);
        segment->setColor(colour);
        ink->addToGroup(segment);
        segment->setInkElement(ink);
        return ink;
    };
    InkElement* ink = stroke(QLineF(50, 50, 250, 50), Qt::red);
    slide->add(ink, false);
    board.setMode(Q_CANVAS_ENUM::Mode_Pencil);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    // Handling one event can post another, such as a repaint after a scene change, so the queue is
    // worked through several times.
    auto settle = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    auto look = [&] { return board.viewport()->grab().toImage(); };
    // Grabbed in pencil mode before the change, so a picture the board keeps from here would be
    // out of date afterwards.
    const QImage before = look();

    auto* other = new Slide;
    // The changes are made directly on the ink, page or view rather than with the mouse, so the
    // board has to notice them without a stroke of its own. Scrolling to (500, 400) shows (300,
    // 250) to (700, 550), where the red stroke no longer is.
    if (change == "recolour")
        ink->setInkColor(Qt::blue);
    else if (change == "move")
        ink->setPos(0, 100);
    else if (change == "remove")
        slide->remove(ink, false);
    else if (change == "add")
        slide->add(stroke(QLineF(50, 150, 250, 150), Qt::darkGreen), false);
    else if (change == "zoom")
        board.setTransform(QTransform::fromScale(1.5, 1.5));
    else if (change == "scroll")
        board.centerOn(500, 400);
    else if (change == "background")
        board.setBackgroundBrush(Qt::yellow);
    else if (change == "page") {
        // The page is shown first and gets its stroke afterwards, so both the page change and the
        // addition have to come through.
        board.insert(other, true);
        other->add(stroke(QLineF(10, 10, 100, 100), Qt::black), false);
    }
    settle();
    // Must be grabbed before the mode changes: this is the pencil mode's answer, and the grab
    // after the change to select mode is the plain painting it is held against.
    const QImage pictured = look();
    board.setMode(Q_CANVAS_ENUM::Mode_Select);
    const QImage painted = look();
    // Makes sure the change could be seen at all; otherwise two equal but stale images would pass
    // the comparison below.
    QVERIFY(painted != before);
    QCOMPARE(pictured, painted);
}


// The pencil and brush rows draw with the mouse through the board's modes; the segment row puts a
// bare segment on the page, with no ink element around it.
void TestInk::finishedStrokesHaveSmoothEdges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pencil stroke") << "pencil";
    QTest::newRow("a writing-brush stroke") << "brush";
    QTest::newRow("a segment on its own") << "segment";
}

// A finished stroke on the board has the soft edges the live ink had: a slanted black stroke on
// the white page leaves grey pixels along its edges, where a stroke drawn without antialiasing
// shows only black and white.
void TestInk::finishedStrokesHaveSmoothEdges()
{
    QFETCH(QString, kind);
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    layOutPlainBoard(board, slide, QSize(400, 300));
    board.setBackgroundBrush(Qt::white);
    board.boardState()->setInkColor(Qt::black);
    board.boardState()->setInkThickness(6);
    board.boardState()->setWritingBrushThickness(8);
    board.boardState()->setWritingBrushColor(Qt::black);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    // The points lie on one straight line that goes 5 down for every 8 across, so its edges cut
    // through pixels instead of running along them.
    const QList<QPoint> points{{60, 60}, {140, 110}, {220, 160}, {300, 210}};
    if (kind == "segment") {
        auto* segment = new PolygonInkElement(QLineF(points.first(), points.last()), 6, false, false);
        segment->setColor(Qt::black);
        slide->addItem(segment);
    } else {
        board.setMode(kind == "pencil" ? Q_CANVAS_ENUM::Mode_Pencil : Q_CANVAS_ENUM::Mode_WritingBrush);
        QTest::mousePress(board.viewport(), Qt::LeftButton, {}, points.first());
        for (const QPoint& p : points.mid(1))
            QTest::mouseMove(board.viewport(), p);
        QTest::mouseRelease(board.viewport(), Qt::LeftButton, {}, points.last());
        QCOMPARE(slide->elements().size(), 1);
        // Leaves the drawing mode, so the grab below shows the finished element as the board
        // paints it, not the live ink.
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
    }
    board.viewport()->update();
    // One fixed format without alpha, so the grey levels read below do not depend on what the grab
    // returns.
    const QImage shown = board.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    int grey = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int level = qGray(shown.pixel(x, y));
            // The two counts overlap: a level of 100 is both dark and grey. Levels up to 16 and
            // from 240 count as plain black and white, so slight deviations are not taken for soft
            // edges.
            dark += level < 128;
            grey += level > 16 && level < 240;
        }
    // Shows first that a stroke is there at all. It is about 283 pixels long, so at a width of 6
    // it covers some 1700, well over the 500 asked for.
    QVERIFY2(dark > 500, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
    QVERIFY2(grey > 100, qPrintable(QStringLiteral("%1 grey edge pixels beside %2 dark ones").arg(grey).arg(dark)));
}

// The include below brings in the meta-object code, which a Q_OBJECT class defined in a .cpp file
// needs in order to link.
KT_TEST(TestInk)
#include "TestInk.moc"
