// The shape modes driven through the viewport as a teacher drives them: a press, a drag with the
// figure shown live, a release that puts one figure of the mode's kind on the page in the board
// state's line, width and fill, announced once and undone in one step; and the drags that leave
// nothing.

#include "KtTestRegistry.h"
#include "ShownBoard.h"

#include "canvas/ArcFigureElement.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/ConeFigureElement.h"
#include "canvas/CubeFigureElement.h"
#include "canvas/CylinderFigureElement.h"
#include "canvas/DiamondFigureElement.h"
#include "canvas/DihedronFigureElement.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/HemisphereFigureElement.h"
#include "canvas/IBoardMode.h"
#include "canvas/IsoscelesTriangleFigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/ParallelogramFigureElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/SphereFigureElement.h"
#include "canvas/StarFigureElement.h"
#include "canvas/TrapezoidFigureElement.h"
#include "canvas/TriangularPyramidFigureElement.h"
#include "canvas/UndoManager.h"
#include "canvas/VerticsPolygonFigureElement.h"
#include "canvas/WaveLineFigureElement.h"

#include <QSignalSpy>
#include <QtTest>

#include <typeinfo>

using namespace Q_CANVAS_ENUM;

// Sends mouse and touch events to the viewport of a shown board that is in a shape mode, then
// checks the slide's elements, the slide's signals, the undo manager and the painted pixels.
// ShapeBoard does the setup for the tests that need a page: it lays out one slide, gives the board
// state a known line colour, width and fill, sets the mode and waits until the window is exposed.
// The tests then call its press, moveTo and release, or drag for all three, and read the outcome
// through figures() and linePixels(). Signal spies have to exist before the drag whose signals
// they count.
class TestShapeModes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and calls a slot once for each row that its _data
    // twin adds, so the two names must stay in step.
    void everyMode_data();
    void everyMode();
    void figureFollowsTheDrag();
    void previewIsLiveAndNoElement();
    void dragsThatLeaveNothing_data();
    void dragsThatLeaveNothing();
    void noFillWithoutAVisibleColour_data();
    void noFillWithoutAVisibleColour();
    void aShapeFollowsItsFirstContact();
    void noCurrentSlide();
    void desktopBoardDraws();
};

namespace {

// linePixels() looks for this colour, so the fill has to stay well away from it: kFill differs by
// 50 in red and 180 in green, far beyond the tolerance of 8.
const QColor kLine(200, 20, 20);
const QColor kFill(250, 200, 0);
// Also serves as the slack in the arc check of figureFollowsTheDrag(), where a stroke of this
// width may reach past the end points.
constexpr int kWidth = 6;

// A shown board in a shape mode, (0, 0) to (800, 600) of the page at the view's top-left.
struct ShapeBoard
{
    explicit ShapeBoard(int mode, Q_CANVAS_ENUM::SceneDisplayMode display = SceneDisplay_Main)
        : board(display)
        , slide(new Slide)
    {
        layOutPlainBoard(board, slide);
        // The line, width and fill are set before the mode, so they are already in place when the
        // mode starts. A test that wants another value sets it afterwards, as
        // noFillWithoutAVisibleColour() does.
        BoardState* state = board.boardState();
        state->setFigureForegroundColor(kLine);
        state->setFigureThickness(kWidth);
        state->setFigureBackgroundColor(kFill);
        board.setMode(mode);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    }
    QWidget* viewport() const { return board.viewport(); }
    void press(const QPoint& p) { QTest::mousePress(viewport(), Qt::LeftButton, {}, p); }
    void moveTo(const QPoint& p)
    {
        // A move with the button held (QTest's own move of a widget only moves the cursor).
        QMouseEvent move(QEvent::MouseMove, p, viewport()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        // sendEvent() delivers the event before it returns, so a caller can look at the preview
        // right after a move.
        QApplication::sendEvent(viewport(), &move);
    }
    void release(const QPoint& p) { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, p); }
    // Presses at the first point, moves through all the others and releases at the last, which
    // therefore gets both a move and the release. A single point gives a press and a release with
    // no move, a plain click. The list must not be empty.
    void drag(const QList<QPoint>& points)
    {
        press(points.first());
        for (const QPoint& p : points.mid(1))
            moveTo(p);
        release(points.last());
    }
    // Lists the figures that are on the page, in the order of elements(). Elements of other kinds
    // are skipped, so the size is a count of figures, not of everything on the slide.
    QList<FigureElement*> figures() const
    {
        QList<FigureElement*> found;
        for (IElement* e : slide->elements())
            if (auto* f = dynamic_cast<FigureElement*>(e))
                found.append(f);
        return found;
    }
    // Pixels of the viewport as shown, children included, near the line colour.
    int linePixels()
    {
        // grab() renders the widget and its children afresh, so the count does not depend on what
        // has reached the screen yet.
        const QImage shown = viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                // Each channel must be less than 8 away, so red counts from 193 to 207.
                // Antialiased edge pixels blended further towards the page are left out, which
                // makes this a measure for comparing and not an exact area.
                count += qAbs(c.red() - kLine.red()) < 8 && qAbs(c.green() - kLine.green()) < 8
                         && qAbs(c.blue() - kLine.blue()) < 8;
            }
        return count;
    }

    Board board;
    Slide* slide;
};

template <typename T>
QByteArray nameOf()
{
    // The text of name() is up to the compiler, so it is only compared with another typeid name
    // from the same program. QByteArray lets it travel as a column of test data.
    return typeid(T).name();
}

} // namespace

void TestShapeModes::everyMode_data()
{
    // Each row must stream its values in the order of these columns, with exactly these types.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("className");
    // The figure type does not follow the mode by one offset: it is the mode less 11 for the lines
    // (12 gives 1) and for 35 to 42 (35 gives 24), less 9 for 22 to 32 (22 gives 13), and less 1
    // for 33 and 34.
    QTest::addColumn<int>("figureType");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("startArrow");
    QTest::addColumn<int>("endArrow");
    const int none = ArrowEnd_None, arrow = ArrowEnd_Arrow;
    const QByteArray line = nameOf<LineFigureElement>();
    QTest::newRow("12 line") << 12 << line << 1 << false << none << none;
    QTest::newRow("13 dotted line") << 13 << line << 2 << false << none << none;
    QTest::newRow("14 dash-dot line") << 14 << line << 3 << false << none << none;
    QTest::newRow("16 arrow line") << 16 << line << 5 << false << none << arrow;
    QTest::newRow("18 start arrow line") << 18 << line << 7 << false << arrow << none;
    QTest::newRow("20 double arrow line") << 20 << line << 9 << false << arrow << arrow;
    QTest::newRow("21 dotted double arrow") << 21 << line << 10 << false << arrow << arrow;
    // Circle and ellipse share a class, so only the figure type, 13 or 14, tells these two rows
    // apart.
    QTest::newRow("22 circle") << 22 << nameOf<EllipseFigureElement>() << 13 << true << none << none;
    QTest::newRow("23 ellipse") << 23 << nameOf<EllipseFigureElement>() << 14 << true << none << none;
    QTest::newRow("24 rectangle") << 24 << nameOf<RectangleFigureElement>() << 15 << true << none << none;
    QTest::newRow("25 trapezoid") << 25 << nameOf<TrapezoidFigureElement>() << 16 << true << none << none;
    QTest::newRow("26 parallelogram") << 26 << nameOf<ParallelogramFigureElement>() << 17 << true << none << none;
    QTest::newRow("27 isosceles triangle") << 27 << nameOf<IsoscelesTriangleFigureElement>() << 18 << true << none
                                           << none;
    // Three modes make this one class, and the figure type is what separates them.
    const QByteArray polygon = nameOf<VerticsPolygonFigureElement>();
    QTest::newRow("29 pentagon") << 29 << polygon << 20 << true << none << none;
    QTest::newRow("30 hexagon") << 30 << polygon << 21 << true << none << none;
    QTest::newRow("31 octagon") << 31 << polygon << 22 << true << none << none;
    QTest::newRow("32 star") << 32 << nameOf<StarFigureElement>() << 23 << true << none << none;
    QTest::newRow("33 wave line") << 33 << nameOf<WaveLineFigureElement>() << 32 << false << none << none;
    QTest::newRow("34 arc line") << 34 << nameOf<ArcFigureElement>() << 33 << false << none << none;
    QTest::newRow("35 cube") << 35 << nameOf<CubeFigureElement>() << 24 << true << none << none;
    QTest::newRow("36 cone") << 36 << nameOf<ConeFigureElement>() << 25 << true << none << none;
    QTest::newRow("37 cylinder") << 37 << nameOf<CylinderFigureElement>() << 26 << true << none << none;
    QTest::newRow("38 diamond") << 38 << nameOf<DiamondFigureElement>() << 27 << true << none << none;
    QTest::newRow("39 dihedron") << 39 << nameOf<DihedronFigureElement>() << 28 << true << none << none;
    QTest::newRow("40 hemisphere") << 40 << nameOf<HemisphereFigureElement>() << 29 << true << none << none;
    QTest::newRow("41 triangular pyramid") << 41 << nameOf<TriangularPyramidFigureElement>() << 30 << true << none
                                           << none;
    QTest::newRow("42 sphere") << 42 << nameOf<SphereFigureElement>() << 31 << true << none << none;
}

void TestShapeModes::everyMode()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, className);
    QFETCH(int, figureType);
    QFETCH(bool, filled);
    QFETCH(int, startArrow);
    QFETCH(int, endArrow);
    ShapeBoard b(mode);
    QCOMPARE(int(b.board.getMode()->modeType()), mode);
    QSignalSpy added(b.slide, &Slide::elementsAddedEvent);
    QSignalSpy removed(b.slide, &Slide::elementsRemovedEvent);
    // The drag spans a box of 200 x 150 from (100, 100), which the checks on the line and the
    // drawn area below rely on.
    b.drag({{100, 100}, {160, 130}, {300, 250}});

    QCOMPARE(b.figures().size(), 1);
    FigureElement* figure = b.figures().first();
    // typeid of the dereferenced pointer gives the object's exact class, whereas a dynamic_cast
    // would also accept a class derived from it.
    QCOMPARE(QByteArray(typeid(*figure).name()), className);
    QCOMPARE(figure->figureType(), figureType);
    QCOMPARE(figure->pen().color(), kLine);
    QCOMPARE(figure->pen().widthF(), double(kWidth));
    QCOMPARE(figure->fillType(), filled ? int(FillType_Solid) : int(FillType_None));
    if (filled)
        QCOMPARE(figure->backgroundColor(), kFill);
    // The kind as the frames ask the board for it.
    QCOMPARE(b.board.isLineFigureElement(figure), mode <= Mode_LineKind21);
    // These comparisons lean on the order of the mode values: line modes come up to
    // Mode_LineKind21 and the 3D ones start at Mode_Cube, so a mode inserted between them can
    // change what is expected here.
    QCOMPARE(b.board.is3DFigureElement(figure), mode >= Mode_Cube);
    QCOMPARE(b.board.isWaveLine(figure), mode == Mode_WavyLine);
    QCOMPARE(b.board.isCurveLine(figure), mode == Mode_ArcLine);
    // Only straight lines have end points and arrows to compare; for the other classes the two
    // arrow columns go unread.
    if (auto* l = dynamic_cast<LineFigureElement*>(figure)) {
        QCOMPARE(l->line(), QLineF(100, 100, 300, 250));
        QCOMPARE(l->startArrow(), startArrow);
        QCOMPARE(l->endArrow(), endArrow);
    }
    // The figure lies where the drag went.
    const QRectF drawn = figure->sceneBoundingRect();
    // Shapes fill the drag's box in different ways, so only an overlap and a width above half of
    // the dragged 200 are asked of all of them.
    QVERIFY2(drawn.intersects(QRectF(100, 100, 200, 150)), qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                                                                          .arg(drawn.x()).arg(drawn.y())
                                                                          .arg(drawn.width()).arg(drawn.height())));
    QVERIFY(drawn.width() > 100);

    // Announced once as it was finished; one undo step takes it off and puts it back.
    QCOMPARE(added.size(), 1);
    // The signal's second argument is the list of added elements, and it must hold this figure
    // alone.
    QCOMPARE(added.first().at(1).value<QList<IElement*>>(), QList<IElement*>{figure});
    UndoManager* undo = b.board.undoManager();
    QVERIFY(undo->canUndo());
    undo->undo(1);
    QVERIFY(b.figures().isEmpty());
    QCOMPARE(removed.size(), 1);
    // With one undo the stack is empty again, which shows that the whole drag made a single step.
    QVERIFY(!undo->canUndo());
    undo->redo(1);
    // Pointers are compared, so redo must bring back the same object and not a copy; the undone
    // figure has to stay alive in between.
    QCOMPARE(b.figures(), QList<FigureElement*>{figure});
    QCOMPARE(added.size(), 2);
}

void TestShapeModes::figureFollowsTheDrag()
{
    {
        ShapeBoard b(Mode_Rectangle);
        b.drag({{300, 250}, {200, 200}, {100, 100}});  // up and to the left
        // value(0) gives null for an empty list and dynamic_cast passes null on, so a missing
        // figure fails the next check without a crash.
        auto* rectangle = dynamic_cast<RectangleFigureElement*>(b.figures().value(0));
        QVERIFY(rectangle);
        // Mapping to the scene makes the check independent of how the figure splits its place
        // between its position and its own rectangle.
        QCOMPARE(rectangle->mapRectToScene(rectangle->rect()), QRectF(100, 100, 200, 150));
    }
    {
        ShapeBoard b(Mode_Circle);
        // The drag goes 200 left and 150 up. The longer 200 becomes the side, measured from the
        // press at (300, 250), so the circle's box starts at 300 - 200 = 100 and 250 - 200 = 50.
        b.drag({{300, 250}, {100, 100}});  // the longer side, towards the pointer
        auto* circle = dynamic_cast<EllipseFigureElement*>(b.figures().value(0));
        QVERIFY(circle);
        QCOMPARE(circle->mapRectToScene(circle->rect()), QRectF(100, 50, 200, 200));
    }
    {
        ShapeBoard b(Mode_ArcLine);
        b.drag({{100, 300}, {300, 300}});
        auto* arc = dynamic_cast<ArcFigureElement*>(b.figures().value(0));
        QVERIFY(arc);
        // It begins and ends where the finger did, bulging upwards.
        QCOMPARE(arc->spanAngle(), -90.0);
        const QRectF drawn = arc->sceneBoundingRect();
        QVERIFY(qAbs(drawn.left() - 100) < kWidth && qAbs(drawn.right() - 300) < kWidth);
        // A quarter circle over a chord of 200 has a radius of about 141 and rises about 41 above
        // the chord, so its top lies near 259, clear of the limit of 270.
        QVERIFY(drawn.top() < 270 && drawn.bottom() < 300 + kWidth);
    }
}

void TestShapeModes::previewIsLiveAndNoElement()
{
    ShapeBoard b(Mode_Star);
    QSignalSpy added(b.slide, &Slide::elementsAddedEvent);
    // The baseline is taken before the press, so that line-coloured pixels already showing are not
    // credited to the preview.
    const int before = b.linePixels();
    b.press({100, 100});
    b.moveTo({200, 180});
    const int small = b.linePixels();
    b.moveTo({400, 350});
    const int large = b.linePixels();
    QVERIFY2(small > before + 50, "the figure shows during the drag in the line colour");
    QVERIFY2(large > small, "and follows the pointer");
    QVERIFY2(b.slide->elements().isEmpty(), "nothing is on the page before the release");
    QCOMPARE(added.size(), 0);
    QVERIFY(!b.board.undoManager()->canUndo());
    b.release({400, 350});
    QCOMPARE(b.figures().size(), 1);
    // The preview went: what shows now is the page's figure, no more than one.
    QVERIFY(qAbs(b.linePixels() - large) < large / 10);
}

void TestShapeModes::dragsThatLeaveNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a click") << "click";
    QTest::newRow("a drag of two pixels") << "short";
    QTest::newRow("a mode change during the drag") << "mode";
    QTest::newRow("a cancelled touch") << "cancel";
    QTest::newRow("the page removed during the drag") << "page";
}

void TestShapeModes::dragsThatLeaveNothing()
{
    QFETCH(QString, how);
    ShapeBoard b(Mode_Rectangle);
    QSignalSpy added(b.slide, &Slide::elementsAddedEvent);
    QWidget* viewport = b.viewport();
    if (how == "click") {
        b.drag({{200, 200}});
    } else if (how == "short") {
        // Two moves, but the pointer ends only 2 across and 1 down from the press, too little to
        // make a figure.
        b.drag({{200, 200}, {201, 201}, {202, 201}});
    } else if (how == "mode") {
        b.press({200, 200});
        b.moveTo({300, 300});
        b.board.setMode(Mode_Select);
        // The release arrives once in the other mode and once more after switching back: neither
        // may finish the drag that the mode change ended.
        b.release({300, 300});
        b.board.setMode(Mode_Rectangle);
        b.release({300, 300});
    } else if (how == "cancel") {
        QTouchDevice* device = QTest::createTouchDevice();
        // The temporary sequence sends its touch event when it is destroyed at the end of the
        // statement, so each statement here is one event.
        QTest::touchEvent(viewport, device).press(0, QPoint(200, 200), viewport);
        QTest::touchEvent(viewport, device).move(0, QPoint(300, 300), viewport);
        // QTest's touch sequence has no cancel, so the event is built and sent by hand. The
        // release after it must not place a figure either.
        QTouchEvent cancel(QEvent::TouchCancel, device);
        QApplication::sendEvent(viewport, &cancel);
        QTest::touchEvent(viewport, device).release(0, QPoint(300, 300), viewport);
    } else if (how == "page") {
        b.press({200, 200});
        b.moveTo({300, 300});
        auto* other = new Slide;
        // The new page is inserted as the current one before the old one is removed, so the late
        // release finds a page it could wrongly draw on.
        b.board.insert(other, true);
        b.board.remove(b.slide);
        QApplication::processEvents();  // the slide goes later
        b.release({300, 300});
        QVERIFY(other->elements().isEmpty());
        // Returns here because the checks below read b.slide, which may be gone by now.
        return;
    }
    QVERIFY(b.slide->elements().isEmpty());
    QCOMPARE(added.size(), 0);
    QVERIFY(!b.board.undoManager()->canUndo());
    // No line-coloured pixel at all may show, so an abandoned preview has to be taken off the view
    // as well.
    QCOMPARE(b.linePixels(), 0);
}

void TestShapeModes::noFillWithoutAVisibleColour_data()
{
    QTest::addColumn<QColor>("fill");
    // An invalid colour and two valid ones with zero alpha: the last has white in its channels, so
    // a test for black or for validity alone would not catch it.
    QTest::newRow("the state's first fill, invalid") << QColor();
    QTest::newRow("transparent black") << QColor(Qt::transparent);
    QTest::newRow("the popup's no colour") << QColor(255, 255, 255, 0);
}

void TestShapeModes::noFillWithoutAVisibleColour()
{
    QFETCH(QColor, fill);
    ShapeBoard b(Mode_Pentagon);
    // Replaces the fill after the mode is already set, so the figure must take the colour the
    // state holds when it is drawn.
    b.board.boardState()->setFigureBackgroundColor(fill);
    b.drag({{100, 100}, {300, 300}});
    QCOMPARE(b.figures().size(), 1);
    QCOMPARE(b.figures().first()->fillType(), int(FillType_None));
    // Nothing of the inside is painted: the page shows through.
    const QImage shown = b.viewport()->grab().toImage();
    // (200, 200) is the middle of the dragged box, inside the pentagon, and (700, 550) is bare
    // page far outside it, so equal colours mean the inside was left unpainted.
    QCOMPARE(shown.pixelColor(200, 200), shown.pixelColor(700, 550));
}

void TestShapeModes::aShapeFollowsItsFirstContact()
{
    ShapeBoard b(Mode_Line);
    QWidget* viewport = b.viewport();
    QTouchDevice* device = QTest::createTouchDevice();
    QTest::touchEvent(viewport, device).press(0, QPoint(100, 100), viewport);
    // A single event carries both the first finger's move and the second finger's press, so the
    // mode has to tell the contacts apart by id.
    QTest::touchEvent(viewport, device).move(0, QPoint(200, 100), viewport).press(1, QPoint(100, 400), viewport);
    QTest::touchEvent(viewport, device).move(0, QPoint(300, 100), viewport).move(1, QPoint(300, 400), viewport);
    // The second finger lifts while the first stays down, which must not end the first finger's
    // drag.
    QTest::touchEvent(viewport, device).stationary(0).release(1, QPoint(300, 400), viewport);
    QVERIFY2(b.figures().isEmpty(), "the second finger draws nothing");
    QTest::touchEvent(viewport, device).release(0, QPoint(300, 100), viewport);
    QCOMPARE(b.figures().size(), 1);
    // The line stays at y = 100, the first finger's path; following the second finger would have
    // pulled it to y = 400.
    QCOMPARE(dynamic_cast<LineFigureElement*>(b.figures().first())->line(), QLineF(100, 100, 300, 100));
}

void TestShapeModes::noCurrentSlide()
{
    // Built without ShapeBoard, which would put a slide on the board. The press, move and release
    // must pass without making an undo step or a page.
    Board board(SceneDisplay_Main);
    board.resize(400, 300);
    board.setMode(Mode_Rectangle);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    QTest::mousePress(board.viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    QMouseEvent move(QEvent::MouseMove, QPoint(200, 200), board.viewport()->mapToGlobal(QPoint(200, 200)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(board.viewport(), &move);
    QTest::mouseRelease(board.viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QVERIFY(!board.undoManager()->canUndo());
    QVERIFY(!board.currentSlide());
}

void TestShapeModes::desktopBoardDraws()
{
    // The same drag on a board in the desktop display must end like one on the main display: one
    // figure, one announcement and a step to undo.
    ShapeBoard b(Mode_Cube, SceneDisplay_Desktop);
    QSignalSpy added(b.slide, &Slide::elementsAddedEvent);
    b.drag({{100, 100}, {200, 150}, {300, 300}});
    QCOMPARE(b.figures().size(), 1);
    QVERIFY(dynamic_cast<CubeFigureElement*>(b.figures().first()));
    QCOMPARE(added.size(), 1);
    QVERIFY(b.board.undoManager()->canUndo());
}

KT_TEST(TestShapeModes)
#include "TestShapeModes.moc"
