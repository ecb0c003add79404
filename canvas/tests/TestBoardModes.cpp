// The board's own input modes: selection with the rubber band, roaming, new text, the object
// eraser, the pencil drawn by the engine and the pixel fill, each driven through the viewport as
// a user's mouse or fingers drive it.

#include "KtTestRegistry.h"
#include "ShownBoard.h"
#include "TestFiles.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/ElementFrame.h"
#include "canvas/FrameInternalItemGroup.h"
#include "canvas/InkElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RoamingMode.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include <QFileInfo>
#include <QGestureEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A shown main board, (0, 0) to (800, 600) of the page at the view's top-left.
struct ModeBoard
{
    // The page is laid out first, then the pen's colour and width are set, and only then is the
    // mode entered, so a mode that reads the pen on entry gets (0, 0, 200) and 4. The wait for
    // exposure comes last because the tests need a window that is really on the screen.
    explicit ModeBoard(Q_CANVAS_ENUM::ModeType mode)
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        layOutPlainBoard(board, slide);
        board.boardState()->setInkColor(QColor(0, 0, 200));
        board.boardState()->setInkThickness(4);
        board.setMode(mode);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    }

    // An ink stroke through the points, on the page.
    InkElement* ink(const QList<QPointF>& points)
    {
        // n points give n - 1 segments, so the five points of square() become four lines and a
        // single point gives a stroke with none.
        QList<QLineF> lines;
        for (int i = 1; i < points.size(); ++i)
            lines.append(QLineF(points[i - 1], points[i]));
        auto* e = new InkElement;
        e->addStrokeSegments(lines, Qt::black, 4);
        // The stroke goes straight onto the slide and not through a mode, so it makes no undo
        // step. The tests rely on this when they check that canUndo() is still false after their
        // own set-up.
        slide->add(e, false);
        return e;
    }
    // Presses at the first point, sends one move for each further point and releases at the last,
    // all in viewport pixels. Three points give a press, two moves and a release at the third. The
    // list must hold at least one point.
    void drag(const QList<QPoint>& points, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(board.viewport(), Qt::LeftButton, keys, points.first());
        for (const QPoint& p : points.mid(1)) {
            // A move with the button held (QTest's own move of a widget only moves the cursor).
            QMouseEvent move(QEvent::MouseMove, p, board.viewport()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, keys);
            // sendEvent delivers at once, so the board has handled each move before the next is
            // built, and the event can live on the stack.
            QApplication::sendEvent(board.viewport(), &move);
        }
        QTest::mouseRelease(board.viewport(), Qt::LeftButton, keys, points.last());
    }
    // With one point the loop in drag() has nothing to send, so the mode sees a press and a
    // release at the same place with no move between.
    void click(const QPoint& p, Qt::KeyboardModifiers keys = {}) { drag({p}, keys); }

    // Picks the page's elements by dynamic type, so subclasses of T count too, and keeps the order
    // of slide->elements().
    template <typename T>
    QList<T*> elementsOf() const
    {
        QList<T*> found;
        for (IElement* e : slide->elements())
            if (auto* t = dynamic_cast<T*>(e))
                found.append(t);
        return found;
    }
    // Counts over all items of the scene and not only the page's elements. That is how the tests
    // find helpers such as the rubber band, the stroke preview or the laser trail, which never
    // show up in elementsOf().
    int itemsOfType(int type) const
    {
        int count = 0;
        for (QGraphicsItem* item : slide->items())
            count += item->type() == type;
        return count;
    }

    Board board;
    // Handed to the board by layOutPlainBoard() in the constructor; nothing in this struct deletes
    // it.
    Slide* slide;
};

// A geometry tool of the board program lying on the page: a round plain scene item of the reserved
// type that counts the pointer events it gets.
class RoundTool : public QGraphicsEllipseItem
{
public:
    // The circle has its centre at (380, 380) and a radius of 80. A drag meant for the tool must
    // stay inside it: (440, 400) is about 63 from the centre and still hits.
    RoundTool()
        : QGraphicsEllipseItem(300, 300, 160, 160)
    {
        setBrush(Qt::gray);
    }
    // The engine can know the tool only by this number, since the class exists nowhere but in this
    // test.
    int type() const override { return Q_CANVAS_ENUM::ElementType_MeasureTool; }
    // Accepting the press makes the item the scene's mouse grabber, so the moves and the release
    // of the drag come here too. The base handler would ignore the press, as the item is neither
    // movable nor selectable, and the scene would offer it to whatever lies below.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent*) override { ++moves; }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override { ++releases; }
    int presses = 0;
    int moves = 0;
    int releases = 0;
};

// The first corner is repeated at the end, so the stroke is closed: square(100, 100, 100) runs
// round from (100, 100) to (200, 200) and back. Pixel fill needs that closed wall, and only the
// wall, not the empty middle, is ink.
QList<QPointF> square(double left, double top, double side)
{
    return {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}, {left, top}};
}

} // namespace

// Qt Test calls each private slot by itself, and a slot with a partner ending in _data once for
// each row of that partner. Every call builds its own board, so no test depends on what another
// left behind.
class TestBoardModes : public QObject
{
    Q_OBJECT

private slots:
    void everyToolbarModeHasItsObject_data();
    void everyToolbarModeHasItsObject();
    void selection_data();
    void selection();
    void rubberBandDrawsOnlyOnTheBoard();
    void roamingPinchZoomsBeforeItSignals();
    void roamingDragPansAZoomedPage();
    void textOnTheEmptyPage();
    void objectEraserIsOneStep();
    void pencilDrawsTheInkCanvasesElement();
    void enginePens_data();
    void enginePens();
    void laserTrailFadesAndLeavesNothing();
    void pixelFill_data();
    void pixelFill();
    void pixelFillLeavesNoFileOnceTaken();
    void geometryToolsTakeTheirPressesInEveryMode_data();
    void geometryToolsTakeTheirPressesInEveryMode();
};

void TestBoardModes::everyToolbarModeHasItsObject_data()
{
    QTest::addColumn<int>("mode");
    // Each row is named by the mode's number, which is what a failure report will show.
    for (int mode : {Q_CANVAS_ENUM::Mode_Select, Q_CANVAS_ENUM::Mode_Roaming, Q_CANVAS_ENUM::Mode_TextEditor,
                     Q_CANVAS_ENUM::Mode_ObjectEraser, Q_CANVAS_ENUM::Mode_Pencil, Q_CANVAS_ENUM::Mode_TexturePen,
                     Q_CANVAS_ENUM::Mode_Highlighter, Q_CANVAS_ENUM::Mode_LaserPen, Q_CANVAS_ENUM::Mode_PixelFill})
        QTest::newRow(QByteArray::number(mode)) << mode;
}

void TestBoardModes::everyToolbarModeHasItsObject()
{
    QFETCH(int, mode);
    // The board is neither shown nor given a page here: setting a mode must produce its object
    // without either.
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.setMode(mode);
    QVERIFY(board.getMode());
    QCOMPARE(int(board.getMode()->modeType()), mode);
    // Compares two truth values, so it fails both when roaming gets some other object and when
    // another mode gets a RoamingMode.
    QCOMPARE(dynamic_cast<RoamingMode*>(board.getMode()) != nullptr, mode == Q_CANVAS_ENUM::Mode_Roaming);
}

void TestBoardModes::selection_data()
{
    QTest::addColumn<bool>("withFrame");
    QTest::addColumn<QList<QList<QPoint>>>("gestures");  // drags, in order; a single point is a click
    // Only the last gesture gets the key. The ones before it build an ordinary selection for Ctrl
    // to change.
    QTest::addColumn<bool>("ctrl");                       // Ctrl held on the last gesture
    QTest::addColumn<QList<int>>("selected");             // indexes of the three elements
    QTest::addColumn<bool>("grouped");
    using Path = QList<QPoint>;
    // (150, 100) lies on the top side of the first square, which runs from (100, 100) to (200,
    // 100).
    QTest::newRow("a click selects one") << true << QList<Path>{{{150, 100}}} << false << QList<int>{0} << false;
    // The band ends as (90, 90) to (360, 260). It takes in the squares at 100 to 200 and at 250 to
    // 330, while the third starts at x = 500. The stop at (300, 300) makes the band shrink in
    // height from 210 to 170 on its way.
    QTest::newRow("a band over two selects both, grouped")
        << true << QList<Path>{{{90, 90}, {300, 300}, {360, 260}}} << false << QList<int>{0, 1} << true;
    // (700, 550) is outside all three squares; the third ends at (600, 500).
    QTest::newRow("a click on the empty page ends a selection")
        << true << QList<Path>{{{90, 90}, {360, 260}}, {{700, 550}}} << false << QList<int>{} << false;
    QTest::newRow("Ctrl adds a third to the group")
        << true << QList<Path>{{{90, 90}, {360, 260}}, {{550, 400}}} << true << QList<int>{0, 1, 2} << true;
    // Taking the first out of two leaves one element, and a single selected element is held
    // without a group, hence false in the last column.
    QTest::newRow("Ctrl takes one out again")
        << true << QList<Path>{{{90, 90}, {360, 260}}, {{150, 100}}} << true << QList<int>{1} << false;
    QTest::newRow("a band touching nothing selects nothing")
        << true << QList<Path>{{{600, 20}, {780, 60}}} << false << QList<int>{} << false;
    // With no frame there is nobody to build the item group, so both elements are selected yet not
    // grouped.
    QTest::newRow("without a frame the band still selects")
        << false << QList<Path>{{{90, 90}, {360, 260}}} << false << QList<int>{0, 1} << false;
}

void TestBoardModes::selection()
{
    QFETCH(bool, withFrame);
    QFETCH(QList<QList<QPoint>>, gestures);
    QFETCH(bool, ctrl);
    QFETCH(QList<int>, selected);
    QFETCH(bool, grouped);
    ModeBoard world(Q_CANVAS_ENUM::Mode_Select);
    // The frame is optional: it stays null in the row that tests the band alone, and the checks on
    // its group are then skipped.
    auto* frame = withFrame ? new ElementFrame(&world.board) : nullptr;
    if (frame)
        world.board.setElementFrame(frame);
    // The order here gives the indexes 0, 1 and 2 that the table's "selected" column uses.
    const QList<InkElement*> elements{world.ink(square(100, 100, 100)), world.ink(square(250, 150, 80)),
                                      world.ink(square(500, 400, 100))};
    // Places are kept in scene coordinates. Moving an element into a group may change its pos(),
    // which is relative to the parent, but must not change where it is seen.
    QList<QPointF> placesBefore;
    for (InkElement* e : elements)
        placesBefore.append(e->sceneBoundingRect().topLeft());

    for (int i = 0; i < gestures.size(); ++i)
        world.drag(gestures[i], ctrl && i == gestures.size() - 1 ? Qt::ControlModifier : Qt::NoModifier);

    // Built in ascending index order, so it can be compared directly with the table's lists
    // whatever order the elements were selected in.
    QList<int> isSelected;
    for (int i = 0; i < elements.size(); ++i)
        if (elements[i]->isSelected())
            isSelected.append(i);
    QCOMPARE(isSelected, selected);
    QCOMPARE(world.itemsOfType(Q_CANVAS_ENUM::InternalItem_RubberBand), 0);
    if (frame) {
        QCOMPARE(frame->eventSource().size(), selected.size());
        FrameInternalItemGroup* group = frame->getItemGroup();
        // One element or none means no group at all, not a group with one child.
        QCOMPARE(group != nullptr, grouped);
        if (group)
            QCOMPARE(group->childItems().size(), selected.size());
        // Also looks in the scene itself, so a group that the frame has let go of but left on the
        // page would be found.
        QCOMPARE(world.itemsOfType(Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup), grouped ? 1 : 0);
    }
    // In a group or out of it, every element stays where it was and is still a page element.
    QCOMPARE(world.slide->elements().size(), 3);
    for (int i = 0; i < elements.size(); ++i)
        QCOMPARE(elements[i]->sceneBoundingRect().topLeft(), placesBefore[i]);

    // Leaving the mode gives every element back to the page.
    world.board.setMode(Q_CANVAS_ENUM::Mode_Pencil);
    // A member of the frame's group has that group as its parent, so a null parent shows that the
    // element is back at the top level.
    for (InkElement* e : elements) {
        QVERIFY(!e->isSelected());
        QVERIFY(!e->parentItem());
    }
}

void TestBoardModes::rubberBandDrawsOnlyOnTheBoard()
{
    ModeBoard world(Q_CANVAS_ENUM::Mode_Select);
    // The gesture is sent by hand because drag() would release at its end, and the checks need the
    // band while it is still out.
    QTest::mousePress(world.board.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPoint(400, 300), world.board.viewport()->mapToGlobal(QPoint(400, 300)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(world.board.viewport(), &move);
    QCOMPARE(world.itemsOfType(Q_CANVAS_ENUM::InternalItem_RubberBand), 1);
    // A thumbnail of the page while the band is out shows nothing of it.
    QImage thumbnail(80, 60, QImage::Format_ARGB32);
    // render() paints over what is there, so the image needs a known colour before it can show
    // that nothing was added.
    thumbnail.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&thumbnail);
        world.slide->render(&painter);
    }
    QCOMPARE(thumbnail.pixelColor(40, 30), QColor(Qt::white));
    // Drawn back to a smaller band: the window shows the tint inside it alone, and no trail of
    // where the band reached before.
    const auto shown = [&](const QPoint& at) {
        // The capture is of the whole window, so the viewport point is translated first. Grabbing
        // from the screen shows the pixels really left there, stale ones included; rendering the
        // widget would paint afresh and hide a trail.
        const QPoint onWindow = world.board.viewport()->mapTo(&world.board, at);
        return world.board.screen()->grabWindow(world.board.winId()).toImage().pixelColor(onWindow);
    };
    // Outside both bands, so it gives the page's untouched colour to compare with.
    const QPoint neverCovered(700, 500);
    // Painting happens later in the event loop, so the check is repeated until the tint is on the
    // screen. (350, 250) is inside the band from (100, 100) to (400, 300).
    QTRY_VERIFY(shown(QPoint(350, 250)) != shown(neverCovered));
    // The band now ends at (250, 200). That leaves (350, 250) outside, where the tint must go, and
    // (150, 150) inside, where it must stay.
    QMouseEvent back(QEvent::MouseMove, QPoint(250, 200), world.board.viewport()->mapToGlobal(QPoint(250, 200)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(world.board.viewport(), &back);
    QTRY_COMPARE(shown(QPoint(350, 250)), shown(neverCovered));
    QVERIFY(shown(QPoint(150, 150)) != shown(neverCovered));
    QTest::mouseRelease(world.board.viewport(), Qt::LeftButton, {}, QPoint(250, 200));
    QCOMPARE(world.itemsOfType(Q_CANVAS_ENUM::InternalItem_RubberBand), 0);
}

void TestBoardModes::roamingPinchZoomsBeforeItSignals()
{
    ModeBoard world(Q_CANVAS_ENUM::Mode_Roaming);
    // Starting from 1.5 and not 1 tells a factor that multiplies from one that replaces: a pinch
    // of 2.0 must end at 1.5 * 2.0 = 3.0, not at 2.0.
    world.board.zoomSlide(1.5, world.slide);
    QList<QPair<double, double>> seen;  // (zoom signalled, m11 at that moment)
    // The slot runs inside the emit, so it reads the view's transform as it is at that moment. A
    // signal sent before the zoom was applied would record (3.0, 1.5).
    connect(&world.board, &Board::singal_zoomValueChanged, this,
            [&](qreal zoom) { seen.append({zoom, world.board.transform().m11()}); });
    auto* pinch = new QPinchGesture;
    pinch->setTotalScaleFactor(2.0);
    QGestureEvent event(QList<QGesture*>{pinch});
    QApplication::sendEvent(world.board.viewport(), &event);
    // QGestureEvent does not own the gestures it carries, so the test deletes this one after the
    // event has been delivered.
    delete pinch;
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().first, 3.0);
    QCOMPARE(seen.first().second, 3.0);
    // The zoom is held by the view's transform, the slide and the mode; all three must agree, or
    // the next pinch would start from a wrong value.
    QCOMPARE(world.slide->getZoomValue(), 3.0);
    QCOMPARE(static_cast<RoamingMode*>(world.board.getMode())->scalueValue(), 3.0);
}

void TestBoardModes::roamingDragPansAZoomedPage()
{
    ModeBoard world(Q_CANVAS_ENUM::Mode_Roaming);
    // The zoom comes before the scroll bars are set, because setValue() clamps to the range and a
    // page that fits the view has little or none.
    world.board.zoomSlide(2.0, world.slide);
    world.board.horizontalScrollBar()->setValue(200);
    world.board.verticalScrollBar()->setValue(200);
    // The hand moves 50 right and 40 down in two steps, (20, 10) and then (30, 30). The page
    // follows it, so the bars go back from 200 to 150 and to 160. Counting each step from the
    // press point would overshoot.
    world.drag({{400, 300}, {420, 310}, {450, 340}});
    QCOMPARE(world.board.horizontalScrollBar()->value(), 150);
    QCOMPARE(world.board.verticalScrollBar()->value(), 160);
    // Panning moves the view, not the page's elements, and changes nothing that can be undone.
    QVERIFY(!world.board.undoManager()->canUndo());
    QCOMPARE(world.slide->getZoomValue(), 2.0);
}

void TestBoardModes::textOnTheEmptyPage()
{
    ModeBoard world(Q_CANVAS_ENUM::Mode_TextEditor);
    // Both spies are made before the click, so they count everything the click causes.
    QSignalSpy added(world.slide, &Slide::elementsAddedEvent);
    QSignalSpy steps(world.board.undoManager(), &UndoManager::undoRedoEnableChange);
    world.click({300, 200});
    const QList<TextElement*> texts = world.elementsOf<TextElement>();
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first()->isEmptyText());  // it shows the prompt
    // The page is not zoomed or scrolled, so the viewport point and the page point are the same
    // numbers.
    QCOMPARE(texts.first()->pos(), QPointF(300, 200));
    QCOMPARE(added.size(), 1);
    QVERIFY(world.board.undoManager()->canUndo());
    // One signal for the one step: the new box may not be recorded in several parts.
    QCOMPARE(steps.size(), 1);
    // A click on the new box edits it; it makes no second one.
    world.click({305, 205});
    QCOMPARE(world.elementsOf<TextElement>().size(), 1);
    // One undo empties the history, which also shows that the second click, the one that edits,
    // added no step of its own.
    world.board.undoManager()->undo(1);
    QVERIFY(world.elementsOf<TextElement>().isEmpty());
    QVERIFY(!world.board.undoManager()->canUndo());
}

void TestBoardModes::objectEraserIsOneStep()
{
    ModeBoard world(Q_CANVAS_ENUM::Mode_ObjectEraser);
    QTemporaryDir dir;
    // Two level strokes at y = 100 and y = 300, both crossed by the eraser's way down at x = 150.
    InkElement* first = world.ink({{100, 100}, {200, 100}});
    InkElement* second = world.ink({{100, 300}, {200, 300}});
    // A stroke whose bounding box the eraser crosses but whose line it never touches stays.
    InkElement* corner = world.ink({{300, 100}, {400, 100}, {400, 400}});
    world.board.insertImage(writePng(QDir(dir.path()), QStringLiteral("p.png"), {50, 50}), QPointF(600, 400));
    // The spies start after the page is filled, so the insertion of the picture is not counted.
    QSignalSpy removed(world.slide, &Slide::elementsRemovedEvent);
    QSignalSpy steps(world.board.undoManager(), &UndoManager::undoRedoEnableChange);

    // Down x = 150 through both strokes, then right along y = 350 to x = 350. That last part
    // enters the corner stroke's box, 300 to 400 wide and 100 to 400 high, but stays 50 short of
    // its upright line at x = 400.
    world.drag({{150, 50}, {150, 200}, {150, 350}, {350, 350}});

    // Four elements less the two erased: the corner stroke and the picture remain.
    QCOMPARE(world.slide->elements().size(), 2);
    QVERIFY(world.slide->elements().contains(corner));
    QCOMPARE(removed.size(), 2);  // each announced as it is taken off
    // Checked before the undo below, because undoing and redoing may send the same signal.
    QCOMPARE(steps.size(), 1);    // one undo step for the whole stroke
    world.board.undoManager()->undo(1);
    QCOMPARE(world.slide->elements().size(), 4);
    QVERIFY(world.slide->elements().contains(first) && world.slide->elements().contains(second));
    QVERIFY(!world.board.undoManager()->canUndo());
    world.board.undoManager()->redo(1);
    QCOMPARE(world.slide->elements().size(), 2);
}

void TestBoardModes::pencilDrawsTheInkCanvasesElement()
{
    ModeBoard world(Q_CANVAS_ENUM::Mode_Pencil);
    QSignalSpy added(world.slide, &Slide::elementsAddedEvent);
    // Three points give one press and two moves, hence the two child items checked below: one for
    // each segment between neighbouring points.
    world.drag({{100, 100}, {150, 120}, {200, 160}});
    const QList<InkElement*> inks = world.elementsOf<InkElement>();
    QCOMPARE(inks.size(), 1);
    // Type, colour and thickness must be those set on the board state by ModeBoard's constructor.
    QCOMPARE(inks.first()->inkType(), int(Q_CANVAS_ENUM::InkType_Opaque));
    QCOMPARE(inks.first()->inkColor(), QColor(0, 0, 200));
    QCOMPARE(inks.first()->rawInkThickness(), 4.0);
    QCOMPARE(inks.first()->childItems().size(), 2);
    QCOMPARE(added.size(), 1);
    QVERIFY(world.board.undoManager()->canUndo());
    // The preview drawn during the stroke must be gone once the real element has taken its place,
    // or the line would be there twice.
    QCOMPARE(world.itemsOfType(Q_CANVAS_ENUM::InternalItem_StrokePreview), 0);
}

void TestBoardModes::enginePens_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<int>("inkType");
    QTest::addColumn<QColor>("drawn");
    QTest::addColumn<bool>("textured");
    // Alpha 255 comes down to 128, so what lies under the stroke stays readable.
    QTest::newRow("highlighter: an opaque colour at half alpha")
        << int(Q_CANVAS_ENUM::Mode_Highlighter) << QColor(250, 220, 0) << int(Q_CANVAS_ENUM::InkType_Translucent)
        << QColor(250, 220, 0, 128) << false;
    // Alpha 60 is already below 128 and is kept. Setting every highlighter colour to 128 would
    // make this one denser than the user chose.
    QTest::newRow("highlighter: a lighter colour stays as it is")
        << int(Q_CANVAS_ENUM::Mode_Highlighter) << QColor(250, 220, 0, 60) << int(Q_CANVAS_ENUM::InkType_Translucent)
        << QColor(250, 220, 0, 60) << false;
    QTest::newRow("texture pen") << int(Q_CANVAS_ENUM::Mode_TexturePen) << QColor(0, 0, 200)
                                 << int(Q_CANVAS_ENUM::InkType_Texture) << QColor(0, 0, 200) << true;
}

void TestBoardModes::enginePens()
{
    QFETCH(int, mode);
    QFETCH(QColor, pen);
    QFETCH(int, inkType);
    QFETCH(QColor, drawn);
    QFETCH(bool, textured);
    // Starts in another mode so that the pen colour and the texture are in place before the mode
    // under test is entered.
    ModeBoard world(Q_CANVAS_ENUM::Mode_Select);
    QTemporaryDir dir;
    const QString texture = dir.filePath("texture.png");
    QImage(8, 8, QImage::Format_ARGB32).save(texture);
    world.board.boardState()->setInkColor(pen);
    // Takes the file's path and a separate id; the id, not the path, is what the element must
    // carry afterwards.
    world.board.boardState()->setInkImage(texture, "4c1e2f0a-texture.png");
    world.board.setMode(mode);
    QCOMPARE(int(world.board.getModeType()), mode);
    QSignalSpy added(world.slide, &Slide::elementsAddedEvent);

    world.drag({{100, 100}, {150, 120}, {200, 160}});

    const QList<InkElement*> inks = world.elementsOf<InkElement>();
    QCOMPARE(inks.size(), 1);
    InkElement* ink = inks.first();
    QCOMPARE(ink->inkType(), inkType);
    QCOMPARE(ink->inkColor(), drawn);
    QCOMPARE(ink->rawInkThickness(), 4.0);
    // The texture is set on the board in every row, yet only the texture pen may write its id into
    // the element. A highlighter stroke must leave the property empty.
    QCOMPARE(ink->property(IElement::Property_InkTextureId).toString(),
             textured ? QString("4c1e2f0a-texture.png") : QString());
    QCOMPARE(added.size(), 1);
    QCOMPARE(world.itemsOfType(Q_CANVAS_ENUM::InternalItem_StrokePreview), 0);
    QVERIFY(!world.board.toJson(ink, Q_CANVAS_ENUM::ElementType_Ink).isEmpty());
    world.board.undoManager()->undo(1);
    QVERIFY(world.slide->elements().isEmpty());
}

void TestBoardModes::laserTrailFadesAndLeavesNothing()
{
    ModeBoard world(Q_CANVAS_ENUM::Mode_LaserPen);
    QSignalSpy added(world.slide, &Slide::elementsAddedEvent);
    QSignalSpy steps(world.board.undoManager(), &UndoManager::undoRedoEnableChange);

    world.drag({{100, 100}, {150, 120}, {200, 160}});

    // The trail is not a page element, so it must cause no announcement and no undo step.
    QVERIFY(world.slide->elements().isEmpty());
    QCOMPARE(added.size(), 0);
    QCOMPARE(steps.size(), 0);
    QVERIFY(!world.board.undoManager()->canUndo());
    // After the release the live preview has been replaced by exactly one trail item, which then
    // fades by itself.
    QCOMPARE(world.itemsOfType(Q_CANVAS_ENUM::InternalItem_StrokePreview), 0);
    QCOMPARE(world.itemsOfType(Q_CANVAS_ENUM::InternalItem_LaserTrail), 1);
    // The trail is a decoration: pictures of the page do not show it.
    QImage picture(800, 600, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        // Everything but the trail is hidden, so any mark at (150, 120), a point of the drag,
        // could come only from the trail.
        for (QGraphicsItem* item : world.slide->items())
            if (item->type() != Q_CANVAS_ENUM::InternalItem_LaserTrail)
                item->hide();
        world.slide->render(&painter);
    }
    QCOMPARE(picture.pixelColor(150, 120), QColor(Qt::white));
    // The trail goes with time and not with a call, so this keeps the event loop running until the
    // item is gone or the wait runs out.
    QTRY_COMPARE_WITH_TIMEOUT(world.itemsOfType(Q_CANVAS_ENUM::InternalItem_LaserTrail), 0, KtTests::kWaitMs);
}

void TestBoardModes::pixelFill_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("outcome");
    // (600, 100) is right of the closed square and above the picture, so it hits neither.
    QTest::newRow("the empty page asks for its colour") << QPoint(600, 100) << "page";
    // The picture is 60 by 40 at (400, 400), so it reaches (460, 440) and holds this point.
    QTest::newRow("inside a picture fills the picture") << QPoint(420, 420) << "picture";
    QTest::newRow("inside a closed stroke makes a picture") << QPoint(150, 150) << "area";
    // The stroke's left side stops at y = 440 and so leaves the stretch from 400 to 440 open. The
    // fill runs out there, and the point counts as the empty page.
    QTest::newRow("a stroke with a gap closes nothing") << QPoint(150, 450) << "page";
}

void TestBoardModes::pixelFill()
{
    QFETCH(QPoint, at);
    QFETCH(QString, outcome);
    ModeBoard world(Q_CANVAS_ENUM::Mode_PixelFill);
    const QColor fill(250, 200, 0);
    // Set to a colour that neither the black strokes nor the page have, so a filled pixel is plain
    // to tell.
    world.board.boardState()->m_pixelFillColor = fill;
    QTemporaryDir dir;
    world.ink(square(100, 100, 100));
    world.ink({{100, 400}, {200, 400}, {200, 500}, {100, 500}, {100, 440}});  // open at its left side
    auto* picture = dynamic_cast<PictureElemnt*>(
        world.board.insertImage(writePng(QDir(dir.path()), QStringLiteral("p.png"), {60, 40}), QPointF(400, 400)));
    QVERIFY(picture);
    // Made after the strokes and the picture are in place, so only the click's signals are
    // counted.
    QSignalSpy pageColour(&world.board, &Board::signal_NeedChangeBoardBackgroundColor);
    QSignalSpy pixmaps(&world.board, &Board::signal_SavePixelFillPixamp);
    QSignalSpy finished(&world.board, &Board::finishPixelFill);
    QSignalSpy added(world.slide, &Slide::elementsAddedEvent);

    world.click(at);

    // Every outcome must end with exactly one of these and with the busy flag down; a path that
    // leaves early without them would fail here.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!world.board.boardState()->m_bBusy);
    QCOMPARE(pageColour.size(), outcome == "page" ? 1 : 0);
    // For the page the engine only asks for a new background colour. It makes no pixmap, and the
    // three elements stay as they were.
    if (outcome == "page") {
        QCOMPARE(pageColour.first().first().value<QColor>(), fill);
        QVERIFY(pixmaps.isEmpty());
        QCOMPARE(world.slide->elements().size(), 3);
        return;
    }
    QCOMPARE(pixmaps.size(), 1);
    // The signal carries the filled pixmap first and the element it belongs to second.
    const QImage filled = pixmaps.first().at(0).value<QPixmap>().toImage();
    auto* target = pixmaps.first().at(1).value<IElement*>();
    if (outcome == "picture") {
        QCOMPARE(target, static_cast<IElement*>(picture));
        // The result keeps the picture's own 60 by 40 pixels, so it can replace the source without
        // a change of scale. (30, 20) is its middle.
        QCOMPARE(filled.size(), QSize(60, 40));
        QCOMPARE(filled.pixelColor(30, 20), fill);
        QVERIFY(added.isEmpty());
        QVERIFY(!world.board.undoManager()->canUndo());  // the board program stores and undoes it
        return;
    }
    // The area inside the square, between its walls.
    auto* area = dynamic_cast<PictureElemnt*>(target);
    QVERIFY(area);
    QVERIFY(world.slide->elements().contains(area));
    QCOMPARE(added.size(), 1);
    QVERIFY(world.board.undoManager()->canUndo());
    // The walls' centre lines are 100 apart and each wall is 4 thick, so about 100 - 2 - 2 = 96
    // pixels lie between them. A width of 100 or more would mean that the fill ran under or past
    // the ink.
    QVERIFY(filled.width() > 90 && filled.width() < 100);
    QCOMPARE(filled.pixelColor(filled.width() / 2, filled.height() / 2), fill);
    QVERIFY(QRectF(100, 100, 100, 100).contains(area->sceneBoundingRect()));
    // Without a taker the element keeps the engine's file as its source.
    QVERIFY(QFileInfo::exists(area->imageSource()));
    // Nobody took the pixmap in this test, so the test removes the file itself.
    QFile::remove(area->imageSource());
}

// When the board program stores a filled area in its own folder, the engine's file in the shared
// temporary folder goes: a lesson of fills must not fill the machine's temporary folder.
void TestBoardModes::pixelFillLeavesNoFileOnceTaken()
{
    ModeBoard world(Q_CANVAS_ENUM::Mode_PixelFill);
    world.ink(square(100, 100, 100));
    QTemporaryDir store;
    QString engineFile;
    // The slot plays the board program and runs while the fill is still being handled, so the
    // engine can see the changed source as soon as the signal returns.
    connect(&world.board, &Board::signal_SavePixelFillPixamp, &world.board, [&](const QPixmap& pixmap, IElement* element) {
        auto* picture = dynamic_cast<PictureElemnt*>(element);
        QVERIFY(picture);
        // Read before setImageSource() below replaces it; afterwards the element no longer knows
        // the engine's path.
        engineFile = picture->imageSource();
        const QString kept = QDir(store.path()).filePath(QStringLiteral("kept.png"));
        QVERIFY(pixmap.save(kept));
        picture->setImageSource(kept);
    });

    world.click(QPoint(150, 150));

    // Shows that the slot ran. Without it the next check would pass for a path that was never set.
    QVERIFY(!engineFile.isEmpty());
    QVERIFY2(!QFileInfo::exists(engineFile), qPrintable(engineFile));
}

void TestBoardModes::geometryToolsTakeTheirPressesInEveryMode_data()
{
    QTest::addColumn<int>("mode");
    // What the mode does with a press beside the tool: "selects", "adds" one element or "erases"
    // one.
    QTest::addColumn<QString>("besides");
    QTest::newRow("select") << int(Q_CANVAS_ENUM::Mode_Select) << "selects";
    QTest::newRow("text") << int(Q_CANVAS_ENUM::Mode_TextEditor) << "adds";
    QTest::newRow("rectangle") << int(Q_CANVAS_ENUM::Mode_Rectangle) << "adds";
    QTest::newRow("line") << int(Q_CANVAS_ENUM::Mode_Line) << "adds";
    QTest::newRow("star") << int(Q_CANVAS_ENUM::Mode_Star) << "adds";
    QTest::newRow("object eraser") << int(Q_CANVAS_ENUM::Mode_ObjectEraser) << "erases";
    QTest::newRow("pencil drawn by the engine") << int(Q_CANVAS_ENUM::Mode_Pencil) << "adds";
    QTest::newRow("writing brush") << int(Q_CANVAS_ENUM::Mode_WritingBrush) << "adds";
}

// A press on a tool reaches the tool, not the mode, and the tool follows its drag; a press beside
// it reaches the mode as usual.
void TestBoardModes::geometryToolsTakeTheirPressesInEveryMode()
{
    QFETCH(int, mode);
    QFETCH(QString, besides);
    // The braces matter: with round brackets this line would declare a function taking a parameter
    // called mode, not a board.
    ModeBoard world{Q_CANVAS_ENUM::ModeType(mode)};
    // One stroke under the tool, one beside it.
    InkElement* under = world.ink({{330, 380}, {430, 380}});
    InkElement* beside = world.ink({{80, 100}, {180, 100}});
    auto* tool = new RoundTool;
    world.slide->addItem(tool);

    // All four points are inside the circle, so the press hits the tool.
    world.drag({{380, 370}, {400, 380}, {420, 390}, {440, 400}});
    QCOMPARE(tool->presses, 1);
    QVERIFY(tool->moves >= 1);
    QCOMPARE(tool->releases, 1);
    // The tool is in the scene but is no page element, so the list holds just the two strokes, in
    // the order they were added.
    QCOMPARE(world.slide->elements(), QList<IElement*>({under, beside}));
    QVERIFY(!under->isSelected());
    QVERIFY(!world.board.undoManager()->canUndo());

    if (besides == "selects") {
        world.click({130, 100});
        QVERIFY(beside->isSelected());
    } else if (mode == Q_CANVAS_ENUM::Mode_TextEditor) {
        // Far from the tool and both strokes, so the click lands on the empty page and makes a new
        // box.
        world.click({600, 500});
        QCOMPARE(world.elementsOf<TextElement>().size(), 1);
    } else {
        // Crosses the stroke beside the tool at (130, 100) and never enters the circle. The eraser
        // leaves 2 - 1 = 1 element, and a drawing mode makes 2 + 1 = 3.
        world.drag({{130, 60}, {130, 100}, {150, 140}, {200, 160}});
        QCOMPARE(world.slide->elements().size(), besides == "erases" ? 1 : 3);
    }
    // Still the one press from the first drag: the gesture beside the tool must not reach it.
    QCOMPARE(tool->presses, 1);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included below it.
KT_TEST(TestBoardModes)
#include "TestBoardModes.moc"
