// The pixel eraser (mode 4) cutting ink and writing-brush strokes, driven through the viewport as
// a user's mouse drives it, and mode 0 letting every contact through the board.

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

#include <QSignalSpy>
#include <QtTest>

namespace {

// A shown main board in the pixel eraser with a 20-pixel eraser, at zoom 1.
struct EraserBoard
{
    // The slide is laid out and the eraser's size and mode are set before the board is shown. The
    // constructor then waits for the window to be exposed, so a test can send mouse input at once.
    // The 20-pixel square reaches 10 to each side of the contact, and the cuts expected below are
    // worked out from that.
    EraserBoard()
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        layOutPlainBoard(board, slide);
        board.boardState()->setPointEraserSize(QSizeF(20, 20));
        board.setMode(Q_CANVAS_ENUM::Mode_PixelEraser);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    }
    // Adds a stroke of one segment. Passing false to add leaves no undo step:
    // cutKeepsTheIdAndUndoesInOneStep relies on this when it expects canUndo() to be false once
    // the cut alone is undone. At the default width of 4 the eraser's reach grows by 2, so a cut
    // extends 12 from the contact.
    InkElement* ink(const QPointF& from, const QPointF& to, double width = 4)
    {
        auto* e = new InkElement;
        e->addStrokeSegments({QLineF(from, to)}, Qt::black, width);
        slide->add(e, false);
        return e;
    }
    // Presses at the first point, moves through the rest and releases at the last, so the last
    // point gets both a move and the release. The list must not be empty, since first() and last()
    // need an element.
    void drag(const QList<QPoint>& points)
    {
        QTest::mousePress(board.viewport(), Qt::LeftButton, {}, points.first());
        for (const QPoint& p : points.mid(1)) {
            // Built by hand so that the move names the left button as held while no button
            // changes. sendEvent returns after the event is handled, which keeps the points in
            // order.
            QMouseEvent move(QEvent::MouseMove, p, board.viewport()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(board.viewport(), &move);
        }
        QTest::mouseRelease(board.viewport(), Qt::LeftButton, {}, points.last());
    }

    Board board;
    Slide* slide;
};

// Reads the segments in child order and passes over children of other classes, so comparing two
// results checks the order of the segments as well as their geometry.
QList<QLineF> linesOf(const InkElement* ink)
{
    QList<QLineF> lines;
    for (QGraphicsItem* child : ink->childItems())
        if (auto* segment = dynamic_cast<PolygonInkElement*>(child))
            lines.append(segment->line());
    return lines;
}

} // namespace

class TestPixelEraser : public QObject
{
    Q_OBJECT

private slots:
    void cutKeepsTheIdAndUndoesInOneStep();
    void segmentsNotCutStayInTheirPlace();
    void cutStrokeIsFoundOnlyWhereItIsLeft();
    void emptiedStrokeLeavesThePage();
    void brushStrokeIsBrokenWhereErased();
    void modeNoneLetsContactsThrough();
};

void TestPixelEraser::cutKeepsTheIdAndUndoesInOneStep()
{
    EraserBoard world;
    InkElement* line = world.ink({100, 100}, {300, 100});
    const QString id = line->id();
    // The spies are made after the stroke is added, so they count the eraser's work alone.
    QSignalSpy erasered(world.slide, &Slide::elementsEraseredEvent);
    QSignalSpy removed(world.slide, &Slide::elementsRemovedEvent);
    QSignalSpy steps(world.board.undoManager(), &UndoManager::undoRedoEnableChange);

    // Down across the line at x 200: a 20-pixel square, widened by half the ink's width.
    world.drag({{200, 50}, {200, 100}, {200, 150}});

    QCOMPARE(world.slide->elements(), QList<IElement*>{line});
    QCOMPARE(line->id(), id);
    const QList<QLineF> cut = linesOf(line);
    QCOMPARE(cut.size(), 2);
    // The cut runs from 200 - 12 to 200 + 12: the first piece ends at 188 and the second starts at
    // 212.
    QCOMPARE(cut[0].p1(), QPointF(100, 100));
    QCOMPARE(cut[0].p2(), QPointF(188, 100));
    QCOMPARE(cut[1].p1(), QPointF(212, 100));
    QCOMPARE(cut[1].p2(), QPointF(300, 100));
    QCOMPARE(erasered.size(), 1);  // once, at the release
    QCOMPARE(erasered[0][1].value<QList<IElement*>>(), QList<IElement*>{line});
    QCOMPARE(removed.size(), 0);
    QCOMPARE(steps.size(), 1);
    QVERIFY(!world.board.boardState()->m_bBusy);

    // Undo and redo announce the change by the same signal as the cut, hence the counts of 2 and
    // 3, and both work on the same element.
    world.board.undoManager()->undo(1);
    QCOMPARE(linesOf(line), QList<QLineF>{QLineF(100, 100, 300, 100)});
    QCOMPARE(erasered.size(), 2);
    QVERIFY(!world.board.undoManager()->canUndo());
    world.board.undoManager()->redo(1);
    QCOMPARE(linesOf(line), cut);
    QCOMPARE(erasered.size(), 3);
}

// Returns the items themselves where linesOf gives their geometry, so a test can tell a segment
// that was kept from one rebuilt with the same line.
QList<QGraphicsItem*> segmentsOf(const InkElement* ink)
{
    QList<QGraphicsItem*> segments;
    for (QGraphicsItem* child : ink->childItems())
        if (dynamic_cast<PolygonInkElement*>(child))
            segments.append(child);
    return segments;
}

void TestPixelEraser::segmentsNotCutStayInTheirPlace()
{
    EraserBoard world;
    auto* stroke = new InkElement;
    const QList<QLineF> drawn{QLineF(100, 100, 200, 100), QLineF(200, 100, 300, 100), QLineF(300, 100, 400, 100)};
    stroke->addStrokeSegments(drawn, Qt::black, 4);
    world.slide->add(stroke, false);
    const QList<QGraphicsItem*> before = segmentsOf(stroke);
    QCOMPARE(before.size(), 3);

    // Across the middle segment only: its pieces take its place, between the two segments kept.
    world.drag({{250, 50}, {250, 100}, {250, 150}});

    // The contact at 250 takes out 238 to 262. The extra parentheses stop the commas inside the
    // braces from being read as further macro arguments.
    QCOMPARE(linesOf(stroke), (QList<QLineF>{drawn[0], QLineF(200, 100, 238, 100), QLineF(262, 100, 300, 100), drawn[2]}));
    const QList<QGraphicsItem*> after = segmentsOf(stroke);
    QCOMPARE(after.first(), before.first());
    QCOMPARE(after.last(), before.last());

    world.board.undoManager()->undo(1);
    QCOMPARE(linesOf(stroke), drawn);
}

void TestPixelEraser::cutStrokeIsFoundOnlyWhereItIsLeft()
{
    EraserBoard world;
    InkElement* line = world.ink({100, 100}, {300, 100});
    const QRectF drawn = line->sceneBoundingRect();
    // Asks the scene with a 4 by 4 box centred on the point and matched against bounding
    // rectangles, so bounds left too large after a cut would still find the stroke.
    const auto foundAt = [&](const QPointF& at) {
        return world.slide->items(QRectF(at - QPointF(2, 2), QSizeF(4, 4)), Qt::IntersectsItemBoundingRect).contains(line);
    };

    // Across its right end: the stroke now ends at 288, and neither its bounds nor the scene's
    // index keep the part that went.
    world.drag({{300, 50}, {300, 100}, {300, 150}});

    QCOMPARE(linesOf(line), QList<QLineF>{QLineF(100, 100, 288, 100)});
    // The cut starts at 300 - 12 = 288, and half the ink's width carries the stroke to 290. The
    // box around 296 begins at 294, clear of both that and the limit of 292.
    QVERIFY2(line->sceneBoundingRect().right() < 292, qPrintable(QString::number(line->sceneBoundingRect().right())));
    QVERIFY(!foundAt({296, 100}));
    QVERIFY(foundAt({150, 100}));
    world.board.undoManager()->undo(1);
    QCOMPARE(line->sceneBoundingRect(), drawn);
    QVERIFY(foundAt({296, 100}));
}

void TestPixelEraser::emptiedStrokeLeavesThePage()
{
    EraserBoard world;
    // Several segments: cutting the stroke deletes segments that the eraser met as well.
    auto* dot = new InkElement;
    dot->addStrokeSegments({QLineF(400, 300, 402, 301), QLineF(402, 301, 404, 302), QLineF(404, 302, 405, 300)},
                           Qt::black, 4);
    world.slide->add(dot, false);
    InkElement* far = world.ink({100, 500}, {300, 500});
    QSignalSpy erasered(world.slide, &Slide::elementsEraseredEvent);
    QSignalSpy removed(world.slide, &Slide::elementsRemovedEvent);

    // At 395 the widened square spans 383 to 407 across and 288 to 312 down, so the press alone
    // covers the whole stroke, which lies within 400 to 405 and 300 to 302.
    world.drag({{395, 300}, {410, 300}});

    QCOMPARE(world.slide->elements(), QList<IElement*>{far});
    // A stroke with nothing left is announced as removed, and not as erased as well.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][1].value<QList<IElement*>>(), QList<IElement*>{dot});
    QCOMPARE(erasered.size(), 0);
    world.board.undoManager()->undo(1);
    QCOMPARE(world.slide->elements().size(), 2);
    QCOMPARE(linesOf(dot).size(), 3);
    world.board.undoManager()->redo(1);
    QCOMPARE(world.slide->elements(), QList<IElement*>{far});
}

void TestPixelEraser::brushStrokeIsBrokenWhereErased()
{
    EraserBoard world;
    auto* brush = new MaoBiGraphicsElement;
    brush->m_color = Qt::black;
    QList<PointNode> points;
    for (int x = 100; x <= 300; x += 10)
        points.append(PointNode{QPointF(x, 200), 6});
    brush->addPoints(points, true);
    world.slide->add(brush, false);
    QSignalSpy erasered(world.slide, &Slide::elementsEraseredEvent);

    // Neither contact touches the brush, which runs at y 200: the widened square covers 137 to 163
    // and then 237 to 263. The points go only if the eraser also sweeps the way between contacts.
    world.drag({{200, 150}, {200, 250}});

    QCOMPARE(world.slide->elements(), QList<IElement*>{brush});
    QCOMPARE(erasered.size(), 1);
    // 190 to 210 fall under the square widened by half the width; one break stands for them.
    QList<PointNode> left = brush->points();
    // The 21 points lose three and gain the break, leaving 19. The points from 100 to 180 keep
    // indexes 0 to 8, the break of width 0 is at 9 and 220 follows at 10.
    QCOMPARE(left.size(), points.size() - 3 + 1);
    QCOMPARE(left[9].width, 0.0);
    QCOMPARE(left[8].pt, QPointF(180, 200));
    QCOMPARE(left[10].pt, QPointF(220, 200));
    QVERIFY(!brush->path().contains(QPointF(200, 200)));
    QVERIFY(brush->path().contains(QPointF(150, 200)));
    world.board.undoManager()->undo(1);
    QCOMPARE(brush->points().size(), points.size());
    QVERIFY(brush->path().contains(QPointF(200, 200)));
}

void TestPixelEraser::modeNoneLetsContactsThrough()
{
    // The widget below the board sees every press that the board lets through.
    class Below : public QWidget
    {
    public:
        int presses = 0;

    protected:
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    };
    // Declared before the board so that it is destroyed after it: the board is its child widget on
    // the stack, and a parent that went first would delete it.
    Below below;
    below.resize(800, 600);
    Board board(Q_CANVAS_ENUM::SceneDisplay_Desktop, &below);
    auto* slide = new Slide;
    layOutPlainBoard(board, slide);
    auto* line = new InkElement;
    line->addStrokeSegments({QLineF(100, 100, 300, 100)}, Qt::black, 6);
    slide->add(line, false);
    board.setMode(Q_CANVAS_ENUM::Mode_None);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below, KtTests::kWaitMs));

    // The click lands on the line itself, so the mode is tested where an element could have taken
    // the press.
    QTest::mouseClick(board.viewport(), Qt::LeftButton, {}, QPoint(200, 100));

    QCOMPARE(below.presses, 1);
    QVERIFY(!line->isSelected());
    QVERIFY(!board.boardState()->m_bTouchingBoard);
    QVERIFY(!board.undoManager()->canUndo());
}

KT_TEST(TestPixelEraser)
#include "TestPixelEraser.moc"
