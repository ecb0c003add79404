// The board's widget selection frame: moving, scaling and turning through its handles in select
// mode, one undo step and one transformAfterChanged(items) per drag, locking, the item group of a
// multi-selection, the frame-choice rule, and page pictures that show no selection.

#include "KtTestRegistry.h"
#include "ShownBoard.h"

#include "canvas/Board.h"
#include "canvas/ChangeElementLockAction.h"
#include "canvas/ElementFrame.h"
#include "canvas/FigureElement.h"
#include "canvas/FrameInternalItemGroup.h"
#include "canvas/InkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/SceneElementFrame.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

using Items = QSet<QGraphicsItem*>;

// A shown board in select mode with one slide and one selection frame, built anew by each case
// that drags or selects. The cases press at scene numbers such as (200, 150), so they rely on the
// plain layout showing the page unscaled with its origin at the viewport's corner. Handles are
// found through onViewport() instead, because their areas are given in the frame's own
// coordinates.
struct FrameBoard
{
    FrameBoard()
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
        , frame(new ElementFrame(&board))
    {
        layOutPlainBoard(board, slide);
        frame->showFrame(false);
        board.setElementFrame(frame);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        board.show();
        // Handle positions and mouse input need a window that is really on the screen. On failure
        // the macro returns from this constructor and marks the running test as failed.
        QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    }

    // Adds a rectangle whose box starts at its own (0, 0) and whose position carries the place on
    // the page. Its bounding rectangle is one unit larger on each side: a box of (100, 100, 200,
    // 100) gives (99, 99, 202, 102).
    RectangleFigureElement* rectangle(const QRectF& r)
    {
        auto* e = new RectangleFigureElement;
        e->setRect(QRectF(QPointF(0, 0), r.size()));
        e->setPos(r.topLeft());
        e->setForeground(Qt::black);
        e->setLineWidth(0);
        slide->add(e, false);
        return e;
    }
    // A press, moves with the button held and a release on the viewport.
    void drag(const QList<QPointF>& points, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(board.viewport(), Qt::LeftButton, keys, points.first().toPoint());
        // A list with a single point sends no moves at all, which makes the drag a plain click.
        // The list must not be empty, since first() and last() are read.
        for (const QPointF& p : points.mid(1)) {
            // A move names no button as changed but the left one as held. Without the held button
            // it would be a mere hover and not part of a drag.
            QMouseEvent move(QEvent::MouseMove, p, board.viewport()->mapToGlobal(p.toPoint()), Qt::NoButton,
                             Qt::LeftButton, keys);
            QApplication::sendEvent(board.viewport(), &move);
        }
        QTest::mouseRelease(board.viewport(), Qt::LeftButton, keys, points.last().toPoint());
    }
    // The middle of a frame area, in the viewport's coordinates.
    QPointF onViewport(const QRectF& frameArea) const
    {
        // Adding the frame's position leads from the frame to the board, and subtracting the
        // viewport's position leads from the board to the viewport, where drag() sends its events.
        return frameArea.center() + QPointF(frame->pos()) - QPointF(board.viewport()->pos());
    }
    QImage picture()
    {
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Without rectangles the whole scene is fitted into the image, so pixels here are not
        // scene coordinates. The pictures serve only to be compared with each other.
        slide->render(&painter);
        return image;
    }

    // Must stay the first member: members are built in the order of their declaration, and frame
    // is given the address of board.
    Board board;
    Slide* slide;
    ElementFrame* frame;
};

// Reads the turn from where the item's x axis points in the scene, in degrees from -180 to 180.
// For a turn by a, m11 is cos a and m12 is sin a, each times the same horizontal scale, which
// cancels out as long as it is positive. Positive is clockwise on the screen, as y grows
// downwards.
double turnOf(const QGraphicsItem* item)
{
    const QTransform t = item->sceneTransform();
    return qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
}

} // namespace

// Most cases follow one path: build a FrameBoard, add rectangles, select them so that the frame
// takes them up, then send mouse input to the viewport. The outcome is read from three sides: the
// items' scene rectangles, the frame's signals and the board's undo manager. Handle areas have to
// be asked for after the selection, because they follow the frame.
class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    void dragIsOneStepAndOneReport_data();
    void dragIsOneStepAndOneReport();
    void scalingStopsAtTheMinimum();
    void aClickMovesNothing();
    void aPinchScalesTheSelection();
    void theFrameFollowsTheView();
    void lockBlocksDragsAndUndoUnlocks();
    void theUnlockControlUnlocks();
    void rubberBandGroupsAndDeselectionGivesBack();
    void pagePicturesShowNoSelection();
    void frameChoice();
    void figureClasses_data();
    void figureClasses();
};

void TestFrames::dragIsOneStepAndOneReport_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("by");         // pointer travel in the viewport
    QTest::addColumn<QRectF>("expected");    // scene bounding rectangle after the drag
    QTest::addColumn<double>("turn");        // degrees after the drag
    // The frame holds the figure's bounding rectangle, its pen included: 1 pixel around the box.
    const QRectF start(99, 99, 202, 102);
    QTest::newRow("move") << int(Q_CANVAS_ENUM::Handle_Body) << QPointF(50, 30) << start.translated(50, 30) << 0.0;
    // The pointer travels by the start size, 202 by 102, so width and height become 404 and 204
    // while the top-left corner stays.
    QTest::newRow("bottom-right doubles") << int(Q_CANVAS_ENUM::Handle_BottomRight) << QPointF(202, 102)
                                          << QRectF(99, 99, 404, 204) << 0.0;
    // The corner moves in by 50 each way: 202 - 50 = 152 and 102 - 50 = 52. The right and bottom
    // edges stay at 301 and 201.
    QTest::newRow("top-left keeps the bottom-right") << int(Q_CANVAS_ENUM::Handle_TopLeft) << QPointF(50, 50)
                                                     << QRectF(149, 149, 152, 52) << 0.0;
    // The vertical travel of 80 is there to be ignored: only the width grows, from 202 to 302.
    QTest::newRow("right-mid widens only") << int(Q_CANVAS_ENUM::Handle_RightMid) << QPointF(100, 80)
                                           << QRectF(99, 99, 302, 102) << 0.0;
    // The travel depends on where the handle lies, so the test works it out itself. The null
    // rectangle skips the comparison of places, and only the turn is checked.
    QTest::newRow("the rotation handle turns about the middle")
        << int(Q_CANVAS_ENUM::Handle_Rotate) << QPointF() << QRectF() << 45.0;
}

void TestFrames::dragIsOneStepAndOneReport()
{
    QFETCH(int, handle);
    QFETCH(QPointF, by);
    QFETCH(QRectF, expected);
    QFETCH(double, turn);
    FrameBoard world;
    auto* e = world.rectangle(QRectF(100, 100, 200, 100));
    const QRectF before = e->sceneBoundingRect();
    world.board.setSelected(e, true);
    QVERIFY(world.frame->isVisible());
    // The spies are made after the selection, so that they count the drag alone.
    QSignalSpy befores(world.frame, SIGNAL(transformBeforeChanged()));
    QSignalSpy changing(world.frame, SIGNAL(transformChanging()));
    QSignalSpy afters(world.frame, SIGNAL(transformAfterChanged(QSet<QGraphicsItem*>)));
    // Areas in the frame's coordinates. The body has no getter here, so a small square around
    // (200, 150) is moved into those coordinates, and onViewport() adds the frame's position back.
    const QMap<int, QRectF> areas{
        {Q_CANVAS_ENUM::Handle_Body, QRectF(190, 140, 20, 20).translated(-QPointF(world.frame->pos()))},
        {Q_CANVAS_ENUM::Handle_BottomRight, world.frame->getBottomRightArea()},
        {Q_CANVAS_ENUM::Handle_TopLeft, world.frame->getTopLeftArea()},
        {Q_CANVAS_ENUM::Handle_RightMid, world.frame->getRightMidArea()},
        {Q_CANVAS_ENUM::Handle_Rotate, world.frame->getRotationArea()},
    };
    const QPointF from = world.onViewport(areas.value(handle));
    // Turning: as far right as the handle is above the middle (200, 150) turns by 45 degrees.
    if (handle == Q_CANVAS_ENUM::Handle_Rotate)
        by = QPointF(150 - from.y(), 0);
    // Going by way of the halfway point gives two moves. If each move were applied on top of the
    // previous result instead of the state at the press, the final rectangle would come out wrong.
    world.drag({from, from + by / 2, from + by});

    QCOMPARE(befores.count(), 1);
    QCOMPARE(changing.count(), 3);  // each move and the release
    QCOMPARE(afters.count(), 1);
    QCOMPARE(afters.first().first().value<Items>(), Items{e});
    QCOMPARE(world.board.undoManager()->canUndo(), true);
    // Compared with a slack of 1.5 because drag() rounds the press and the release to whole
    // pixels. It is also kept as the state that redo has to bring back.
    const QRectF after = e->sceneBoundingRect();
    if (!expected.isNull())
        QVERIFY2(std::abs(after.left() - expected.left()) < 1.5 && std::abs(after.top() - expected.top()) < 1.5
                 && std::abs(after.width() - expected.width()) < 1.5 && std::abs(after.height() - expected.height()) < 1.5,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(after.left()).arg(after.top()).arg(after.width()).arg(after.height())));
    QCOMPARE(qRound(turnOf(e)), qRound(turn));

    // One step back and forth, each reported with the item so that the page file follows.
    world.board.undoManager()->undo(1);
    QCOMPARE(e->sceneBoundingRect(), before);
    // Nothing is left after a single undo, so the whole drag was one step although it reported
    // three changes.
    QCOMPARE(world.board.undoManager()->canUndo(), false);
    QCOMPARE(afters.count(), 2);
    world.board.undoManager()->redo(1);
    QCOMPARE(e->sceneBoundingRect(), after);
    QCOMPARE(afters.count(), 3);
}

void TestFrames::scalingStopsAtTheMinimum()
{
    FrameBoard world;
    auto* e = world.rectangle(QRectF(100, 100, 200, 100));
    world.board.setSelected(e, true);
    QVERIFY(!world.frame->isFrameMinimumWidthReached());
    const QPointF from = world.onViewport(world.frame->getBottomRightArea());
    // Far past the opposite corner: the rectangle neither turns inside out nor vanishes.
    world.drag({from, from - QPointF(400, 300)});
    const QRectF after = e->sceneBoundingRect();
    // The corner opposite the dragged handle is the anchor. It stays in place even though the
    // pointer ends about 100 units beyond it to the left and above.
    QCOMPARE(after.topLeft(), QPointF(99, 99));
    QVERIFY(after.width() >= 35 && after.width() < 40);
    QVERIFY(after.height() >= 35 && after.height() < 40);
    QVERIFY(world.frame->isFrameMinimumWidthReached());
    QVERIFY(world.frame->isFrameMinimumHeightReached());
}

void TestFrames::aClickMovesNothing()
{
    FrameBoard world;
    auto* e = world.rectangle(QRectF(100, 100, 200, 100));
    world.board.setSelected(e, true);
    QSignalSpy afters(world.frame, SIGNAL(transformAfterChanged(QSet<QGraphicsItem*>)));
    QSignalSpy befores(world.frame, SIGNAL(transformBeforeChanged()));
    // A single point in the middle of the rectangle: a press and a release without a move.
    world.drag({{200, 150}});
    QCOMPARE(afters.count(), 0);
    QCOMPARE(befores.count(), 0);
    QCOMPARE(world.board.undoManager()->canUndo(), false);
    QVERIFY(e->isSelected());
}

void TestFrames::aPinchScalesTheSelection()
{
    FrameBoard world;
    auto* e = world.rectangle(QRectF(100, 100, 200, 100));
    world.board.setSelected(e, true);
    const QRectF before = e->sceneBoundingRect();
    QSignalSpy afters(world.frame, SIGNAL(transformAfterChanged(QSet<QGraphicsItem*>)));
    auto* pinch = new QPinchGesture;
    pinch->setTotalScaleFactor(1.5);
    // The event only refers to the gesture and does not own it, so the gesture has to live until
    // sendEvent() has returned and is deleted by hand afterwards.
    QGestureEvent event(QList<QGesture*>{pinch});
    QApplication::sendEvent(world.board.viewport(), &event);
    delete pinch;
    // About its middle, one step; the page's zoom stays.
    const QRectF after = e->sceneBoundingRect();
    QCOMPARE(after.center(), before.center());
    // From 202 to 303 in width, with the middle unchanged.
    QCOMPARE(qRound(after.width()), qRound(before.width() * 1.5));
    QCOMPARE(afters.count(), 1);
    // With something selected the pinch goes to the selection, so the zoom must still be 1.
    QCOMPARE(world.slide->getZoomValue(), 1.0);
    world.board.undoManager()->undo(1);
    QCOMPARE(e->sceneBoundingRect(), before);
}

void TestFrames::theFrameFollowsTheView()
{
    FrameBoard world;
    auto* e = world.rectangle(QRectF(100, 100, 200, 100));
    world.board.setSelected(e, true);
    // Both corners are worked out anew at each call, because zooming and resizing move them. They
    // are compared directly, which relies on the viewport lying at the board's own corner. The
    // slack of 1.5 covers mapFromScene() rounding to whole pixels.
    const auto cornerOnTheBoard = [&world] {
        return world.frame->getBottomRightArea().center() + QPointF(world.frame->pos());
    };
    const auto cornerOfThePage = [&world, e] {
        return QPointF(world.board.mapFromScene(e->sceneBoundingRect().bottomRight()));
    };
    QVERIFY(QLineF(cornerOnTheBoard(), cornerOfThePage()).length() < 1.5);
    world.board.zoomSlide(2.0, world.slide);
    QVERIFY(QLineF(cornerOnTheBoard(), cornerOfThePage()).length() < 1.5);
    world.board.resize(600, 400);
    QVERIFY(QLineF(cornerOnTheBoard(), cornerOfThePage()).length() < 1.5);
}

void TestFrames::lockBlocksDragsAndUndoUnlocks()
{
    FrameBoard world;
    auto* e = world.rectangle(QRectF(100, 100, 200, 100));
    world.board.setSelected(e, true);
    world.frame->lock(true);
    // The engine's frame pushes nothing itself: the board program records the step.
    QCOMPARE(world.board.undoManager()->canUndo(), false);
    world.board.undoManager()->push(new ChangeElementLockAction(world.frame->eventSource(), false, world.frame));
    QVERIFY(e->isLocked());
    QVERIFY(world.frame->isLocked());

    const QRectF before = e->sceneBoundingRect();
    // The last lines of this test repeat this very drag once unlocked and see the rectangle move
    // by (60, 50), which proves that it is the lock that stops it here.
    world.drag({{200, 150}, {260, 200}});
    // Even handed to the frame directly, a corner drag scales nothing.
    const QPointF corner = world.frame->getBottomRightArea().center();
    // Calls the frame's input methods with points in its own coordinates, past the board's event
    // handling, so the frame itself has to refuse.
    world.frame->inputMousePress(corner, {});
    world.frame->inputMouseMove(corner + QPointF(80, 80), {});
    world.frame->inputMouseRelease(corner + QPointF(80, 80), {});
    QCOMPARE(e->sceneBoundingRect(), before);
    QCOMPARE(world.board.undoManager()->canRedo(), false);
    // A point 4 units beyond the middle of the corner handle, on the side away from the rectangle.
    // Locked, it hits nothing; unlocked, the same point hits the handle. It is computed once, so
    // the frame must keep its size and place in between.
    const QPoint outsideCorner = (world.frame->getBottomRightArea().center() + QPointF(4, 4)).toPoint();
    QCOMPARE(world.frame->hitTest(outsideCorner), int(Q_CANVAS_ENUM::Handle_None));

    // Undo unlocks through the frame, redo locks again; neither adds a step.
    world.board.undoManager()->undo(1);
    QVERIFY(!e->isLocked());
    QVERIFY(!world.frame->isLocked());
    QCOMPARE(world.frame->hitTest(outsideCorner), int(Q_CANVAS_ENUM::Handle_BottomRight));
    world.board.undoManager()->redo(1);
    QVERIFY(e->isLocked());
    QVERIFY(world.frame->isLocked());
    // Redoing the lock must use up the step. Had it pushed another one, the undo that follows
    // would not lead back to the unlocked state.
    QVERIFY(!world.board.undoManager()->canRedo());
    world.board.undoManager()->undo(1);
    world.drag({{200, 150}, {260, 200}});
    QCOMPARE(e->sceneBoundingRect(), before.translated(60, 50));
}

void TestFrames::theUnlockControlUnlocks()
{
    FrameBoard world;
    auto* e = world.rectangle(QRectF(100, 100, 200, 100));
    world.board.setSelected(e, true);
    world.frame->lock(false);
    // Asked for once the frame is locked. hitTest() takes the point in the frame's coordinates,
    // whereas the click below needs it converted by onViewport().
    const QRectF unlockArea = world.frame->getUnlockAread();
    QVERIFY(!unlockArea.isEmpty());
    QCOMPARE(world.frame->hitTest(unlockArea.center().toPoint()), int(Q_CANVAS_ENUM::Handle_Unlock));
    world.drag({world.onViewport(unlockArea)});
    QVERIFY(!world.frame->isLocked());
    QVERIFY(!e->isLocked());
}

void TestFrames::rubberBandGroupsAndDeselectionGivesBack()
{
    FrameBoard world;
    QList<RectangleFigureElement*> elements{world.rectangle(QRectF(100, 100, 60, 60)),
                                            world.rectangle(QRectF(200, 120, 60, 60)),
                                            world.rectangle(QRectF(300, 100, 60, 60))};
    // Noted in scene coordinates before the items are grouped, since being in a group changes
    // their parent and with it the meaning of their own positions.
    QList<QPointF> placesBefore;
    for (auto* e : elements)
        placesBefore.append(e->sceneBoundingRect().topLeft());
    // Starts on the empty page at (80, 80) and ends at (400, 220), which encloses all three
    // rectangles: together they reach from 100 to 360 across and from 100 to 180 down.
    world.drag({{80, 80}, {300, 200}, {400, 220}});
    FrameInternalItemGroup* group = world.frame->getItemGroup();
    QVERIFY(group);
    QCOMPARE(group->childItems().size(), 3);
    QCOMPARE(world.frame->eventSource().size(), 3);

    // Dragged together, reported together, as one step.
    QSignalSpy afters(world.frame, SIGNAL(transformAfterChanged(QSet<QGraphicsItem*>)));
    // Starts inside the first rectangle and travels (230, 190) - (130, 130) = (100, 60), the
    // offset expected for each item below.
    world.drag({{130, 130}, {170, 150}, {230, 190}});
    QCOMPARE(afters.count(), 1);
    // The report names the three elements and not the group that carries them.
    QCOMPARE(afters.first().first().value<Items>().size(), 3);

    // A click on the empty page: every item back on the page where the drag left it.
    world.drag({{700, 550}});
    QVERIFY(!world.frame->getItemGroup());
    for (int i = 0; i < elements.size(); ++i) {
        // No parent means that the item is top-level on the page again and no longer depends on
        // the group, which is gone by now.
        QVERIFY(!elements[i]->parentItem());
        QVERIFY(!elements[i]->isSelected());
        QCOMPARE(elements[i]->sceneBoundingRect().topLeft(), placesBefore[i] + QPointF(100, 60));
    }
    // Undone after the selection ended: each item goes back by its own scene transform.
    world.board.undoManager()->undo(1);
    for (int i = 0; i < elements.size(); ++i)
        QCOMPARE(elements[i]->sceneBoundingRect().topLeft(), placesBefore[i]);
}

void TestFrames::pagePicturesShowNoSelection()
{
    FrameBoard world;
    auto* a = world.rectangle(QRectF(100, 100, 60, 60));
    auto* b = world.rectangle(QRectF(200, 100, 60, 60));
    auto* ink = new InkElement;
    ink->addStrokeSegments({QLineF(50, 250, 300, 250)}, Qt::black, 4);
    world.slide->add(ink, false);
    // Taken before anything is selected, as the reference for both pictures below. They are
    // compared pixel by pixel, so a single pixel of a selection mark would fail the test.
    const QImage plain = world.picture();
    world.board.setSelected({a, b, ink}, true);
    QVERIFY(world.frame->getItemGroup());
    QCOMPARE(world.picture(), plain);
    world.board.setSelected(ink, true);
    QCOMPARE(world.picture(), plain);
}

void TestFrames::frameChoice()
{
    FrameBoard world;
    // A ruler of the board program alone gets no frame.
    struct ToolItem : QGraphicsRectItem
    {
        using QGraphicsRectItem::QGraphicsRectItem;
        // The frame choice has only the type number to go by: the class is local to this test, and
        // the item is otherwise an ordinary rectangle.
        int type() const override { return Q_CANVAS_ENUM::ElementType_MeasureTool; }
    };
    auto* ruler = new ToolItem(0, 0, 100, 20);
    world.slide->addItem(ruler);
    world.board.setSelected(ruler, true);
    QVERIFY(!world.frame->isVisible());

    // A single text goes to its page's scene frame, the widget frame stays hidden.
    auto* sceneFrame = new SceneElementFrame(false);
    // The page needs its scene frame before the text is selected, because the selection is what
    // hands the text over to it.
    world.slide->setSceneElementFrame(sceneFrame);
    auto* text = new TextElement;
    text->setPlainText(QStringLiteral("a"));
    world.slide->add(text, false);
    world.board.setSelected(text, true);
    QVERIFY(!world.frame->isVisible());
    QVERIFY(world.frame->eventSource().isEmpty());
    QCOMPARE(sceneFrame->delegatedItem(), static_cast<QGraphicsItem*>(text));

    // A text with a picture is a multi-selection: the widget frame.
    auto* e = world.rectangle(QRectF(100, 100, 60, 60));
    world.board.setSelected({text, e}, true);
    QVERIFY(world.frame->isVisible());
    QCOMPARE(world.frame->eventSource().size(), 2);

    // An element taken off the page leaves the frame.
    world.slide->remove(e, false);
    // The text stays with the widget frame although it is now alone: removing an element shortens
    // the selection but does not choose the frame again.
    QCOMPARE(world.frame->eventSource(), QList<QGraphicsItem*>{text});
}

// The type numbers are written out, so renumbering the figure types would show up here. At most
// one of the four classes holds for a row, and for the rectangle none does.
void TestFrames::figureClasses_data()
{
    QTest::addColumn<int>("figureType");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<bool>("wave");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("curve");
    QTest::newRow("line") << 1 << false << false << true << false;
    QTest::newRow("dotted double arrow") << 10 << false << false << true << false;
    QTest::newRow("rectangle") << 15 << false << false << false << false;
    QTest::newRow("cube") << 24 << true << false << false << false;
    QTest::newRow("sphere") << 31 << true << false << false << false;
    QTest::newRow("wave line") << 32 << false << true << false << false;
    QTest::newRow("arc line") << 33 << false << false << false << true;
}

void TestFrames::figureClasses()
{
    QFETCH(int, figureType);
    QFETCH(bool, solid);
    QFETCH(bool, wave);
    QFETCH(bool, line);
    QFETCH(bool, curve);
    // Neither shown nor given a slide: the four questions depend only on the item passed in.
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    FigureElement figure;
    // A plain FigureElement with nothing but its type set, so the answer has to come from the type
    // number and not from the item's C++ class.
    figure.setFigureType(figureType);
    QCOMPARE(board.is3DFigureElement(&figure), solid);
    QCOMPARE(board.isWaveLine(&figure), wave);
    QCOMPARE(board.isLineFigureElement(&figure), line);
    QCOMPARE(board.isCurveLine(&figure), curve);
    // An item that is no figure has no figure type to read, so all four questions must answer no.
    QGraphicsRectItem notAFigure;
    QVERIFY(!board.is3DFigureElement(&notAFigure) && !board.isWaveLine(&notAFigure) && !board.isLineFigureElement(&notAFigure)
            && !board.isCurveLine(&notAFigure));
}

KT_TEST(TestFrames)
#include "TestFrames.moc"
