// The element commands of both selection frames: stacking order, clone, mirror, align, group and
// ungroup, the style slots with their drag protocol, and a page whose every command reaches its
// file.

#include "KtTestRegistry.h"
#include "FrameTestBoard.h"
#include "frames/CustomizedElementFrame.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "frames/KtColorFillPropertyPage.h"
#include "frames/KtColorSelectionPanel.h"
#include "frames/KtGeometryPropertyWidget.h"
#include "platform/ScreenshotFolder.h"
#include "widget/KtSvgToolButton.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/SlideServiceFixtures.h"
#include "utils/tests/DesignScreen.h"
#include "document/KtReadSlideFile.h"

#include "canvas/Board.h"
#include "canvas/FrameInternalItemGroup.h"
#include "canvas/GroupElement.h"
#include "canvas/ItemUtils.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "KtGuiWidget/KtSlider.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// A shown board with both of the board program's frames, (0, 0) to (1200, 800) of the page in view.
struct CommandWorld
{
    // Members are initialised in the order they are declared, so design sets up the 1920 x 1080
    // screen before the board and its widgets are built, and goes away after the board. Both
    // frames are attached at the same time: one selection feeds both, and a test picks the frame
    // that gets the command.
    CommandWorld()
        : design(QRect(0, 0, 1920, 1080))
        , board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        layOutFrameTestBoard(board, slide, QSize(1200, 800));
        frame = new CustomizedElementFrame(&board);
        frame->showFrame(false);
        board.setElementFrame(frame);
        sceneFrame = new CustomizedSceneElementFrame(false, &board, nullptr);
        slide->setSceneElementFrame(sceneFrame);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        board.show();
    }

    // The rectangle starts at the item's own origin and is placed by setPos, so pos() is its
    // top-left on the page and tests can compare positions directly. The colours and the width are
    // the "before" values of the style tests: alpha 100 and red 200 read back as #64c80000, the
    // line as #800a141e, the width as 3.
    RectangleFigureElement* rectangle(const QRectF& r, double z = -1)
    {
        auto* e = new RectangleFigureElement;
        e->setRect(QRectF(QPointF(0, 0), r.size()));
        e->setPos(r.topLeft());
        e->setBackground(QColor(200, 0, 0, 100));
        e->setForeground(QColor(10, 20, 30, 128));
        e->setLineWidth(3);
        // The default -1 means that no stacking value is asked for and the item keeps the one it
        // gets without it. A negative z therefore can't be requested through this helper.
        if (z >= 0)
            e->setZValue(z);
        // Added with false, the element leaves no undo step behind. The tests rely on that: after
        // one command they expect a count of exactly 1, and canUndo() to be false when a command
        // did nothing.
        slide->add(e, false);
        return e;
    }
    UndoManager* undo() { return board.undoManager(); }

    DesignScreen design;
    Board board;
    Slide* slide;
    CustomizedElementFrame* frame = nullptr;
    CustomizedSceneElementFrame* sceneFrame = nullptr;
};

// How many steps the board's undo stack holds.
int stepsOf(UndoManager* undo)
{
    // Counts by really undoing until nothing is left, then redoes the same number, so the page
    // ends as it was. The undo and redo send their signals again: with one step on the stack, a
    // spy sees one more round for the undo and one for the redo. Check signal counts before
    // calling this, or add those rounds. The limit of 100 ends the loop if canUndo() stays true.
    int steps = 0;
    while (undo->canUndo() && steps < 100) {
        undo->undo(1);
        ++steps;
    }
    undo->redo(steps);
    return steps;
}

using Command = std::function<void(CommandWorld&)>;

} // namespace

// Lets a QVariant carry the std::function, which addColumn and QFETCH need to pass a command from
// a data row to its test. The macro specialises a global template, so it has to stand outside the
// unnamed namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Command)

class TestElementCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name. A slot ending in _data isn't a test itself: it fills the
    // table for the slot of the same name without the ending, which then runs once per row.
    // Renaming one of a pair without the other cuts the test off from its rows.
    void stackingOrder_data();
    void stackingOrder();
    void stackingNeedsAnOverlapAndOneItem();
    void cloneOfThreeStackedElements();
    void mirrorUpOfATurnedElement();
    void alignLeftMovesOnlyX();
    void groupAndUngroupReachTheSlideService();
    void styleSteps_data();
    void styleSteps();
    void shapeDrawnWithoutFillIsFilledFromTheDialog();
    void sceneFrameActsOnlyOnItsSelectedItem();
    void everyCommandReachesThePageFile();
};

// The moved element has z 4 among neighbours at 3, 5 and 7, and a move is expected to swap two z
// values. Forward takes the next one above, 5; front takes the highest, 7. Below there is just the
// one at 3, so backward and back give the same result. The same four moves run against both
// frames.
void TestElementCommands::stackingOrder_data()
{
    QTest::addColumn<bool>("scene");
    QTest::addColumn<QString>("move");
    QTest::addColumn<double>("swappedWith");
    for (bool scene : {false, true}) {
        const char* frame = scene ? "scene frame: " : "widget frame: ";
        QTest::newRow(QByteArray(frame) + "forward") << scene << "forward" << 5.0;
        QTest::newRow(QByteArray(frame) + "front") << scene << "front" << 7.0;
        QTest::newRow(QByteArray(frame) + "backward") << scene << "backward" << 3.0;
        QTest::newRow(QByteArray(frame) + "back") << scene << "back" << 3.0;
    }
}

void TestElementCommands::stackingOrder()
{
    QFETCH(bool, scene);
    QFETCH(QString, move);
    QFETCH(double, swappedWith);
    CommandWorld w;
    // The neighbours stand at x 130, 150 and 170 and are 200 x 150 in size, so all three overlap
    // the moved element at (150, 150). Keyed by z, the map later hands back the partner of the
    // swap.
    QMap<double, RectangleFigureElement*> byZ;
    for (double z : {3.0, 5.0, 7.0})
        byZ.insert(z, w.rectangle(QRectF(100 + z * 10, 100, 200, 150), z));
    // Far away: never considered.
    w.rectangle(QRectF(900, 600, 50, 50), 9);
    RectangleFigureElement* moved = w.rectangle(QRectF(150, 150, 200, 150), 4);
    w.board.setSelected(moved, true);
    // The two frames are different classes, so the spy takes a plain QObject pointer and the
    // signal by its text. The text has to match the declared signature exactly; otherwise the spy
    // connects to nothing and its count stays 0.
    QSignalSpy reported(scene ? static_cast<QObject*>(w.sceneFrame) : w.frame, SIGNAL(sgItemPropertyChanged(IElement*)));
    QMap<QString, std::function<void()>> commands;
    if (scene) {
        commands = {{"forward", [&] { w.sceneFrame->onBringForward(); }}, {"front", [&] { w.sceneFrame->onBringToFront(); }},
                    {"backward", [&] { w.sceneFrame->onBringBackward(); }}, {"back", [&] { w.sceneFrame->onBringBack(); }}};
    } else {
        commands = {{"forward", [&] { w.frame->onBringForward(); }}, {"front", [&] { w.frame->onBringToFront(); }},
                    {"backward", [&] { w.frame->onBringBackward(); }}, {"back", [&] { w.frame->onBringBack(); }}};
    }
    // A row whose move isn't a key of the map would get an empty function here, and calling that
    // throws. New rows need an entry in both tables above.
    commands.value(move)();

    RectangleFigureElement* other = byZ.value(swappedWith);
    // The z is read through both getters, since the two have to agree after a swap. With "front"
    // the moved element goes from 4 to 7 and the one that had 7 drops to 4; the far element at z 9
    // would show up here as a 9 if it were counted.
    QCOMPARE(moved->zValue(), swappedWith);
    QCOMPARE(moved->getZValue(), swappedWith);
    QCOMPARE(other->zValue(), 4.0);
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.at(0).at(0).value<IElement*>(), static_cast<IElement*>(moved));
    QCOMPARE(reported.at(1).at(0).value<IElement*>(), static_cast<IElement*>(other));
    QVERIFY(moved->isSelected());
    QCOMPARE(stepsOf(w.undo()), 1);
    w.undo()->undo(1);
    QCOMPARE(moved->zValue(), 4.0);
    QCOMPARE(other->zValue(), swappedWith);
    // Each of the steps counted, undone and done again, and the undo: both elements each time.
    QCOMPARE(reported.size(), 2 + 2 * 2 + 2);
}

// A stacking command needs exactly one selected element and another one overlapping it. Without
// that it has to leave the z values alone and record no undo step, so that the user doesn't meet
// an undo that changes nothing.
void TestElementCommands::stackingNeedsAnOverlapAndOneItem()
{
    CommandWorld w;
    RectangleFigureElement* alone = w.rectangle(QRectF(100, 100, 100, 100), 4);
    RectangleFigureElement* far = w.rectangle(QRectF(600, 400, 100, 100), 7);
    w.board.setSelected(alone, true);
    w.frame->onBringToFront();
    QCOMPARE(alone->zValue(), 4.0);
    QVERIFY(!w.undo()->canUndo());
    QVERIFY(alone->isSelected());

    // Two overlapping, both selected: nothing moves.
    far->setPos(150, 150);
    // Moved to (150, 150), the second element now overlaps the first by 50 x 50, so a missing
    // overlap can no longer be the reason that nothing happens. What stops the command here is the
    // selection of two.
    w.board.setSelected({alone, far}, true);
    w.frame->onBringToFront();
    w.frame->onBringBack();
    QCOMPARE(alone->zValue(), 4.0);
    QCOMPARE(far->zValue(), 7.0);
    QVERIFY(!w.undo()->canUndo());
}

// The selection is given as high, low, middle on purpose: the copies have to follow the stacking
// order of their sources and not the order of selection. Had the copies been made in selection
// order, the position check would pair the copy of high with low and fail.
void TestElementCommands::cloneOfThreeStackedElements()
{
    CommandWorld w;
    RectangleFigureElement* low = w.rectangle(QRectF(100, 100, 200, 100), 2);
    RectangleFigureElement* middle = w.rectangle(QRectF(150, 130, 200, 100), 5);
    RectangleFigureElement* high = w.rectangle(QRectF(200, 160, 200, 100), 8);
    w.board.setSelected({high, low, middle}, true);
    // The list is kept as pointers. It serves to tell copies from sources after the command, and
    // to prove that a single undo brings back exactly the same elements in the same order.
    const QList<IElement*> before = w.slide->elements();

    w.frame->onClone();

    QList<IElement*> copies;
    for (IElement* e : w.slide->elements())
        if (!before.contains(e))
            copies.append(e);
    QCOMPARE(copies.size(), 3);
    // Elements come bottom first: the copies stand in their sources' order.
    const QList<RectangleFigureElement*> sources{low, middle, high};
    for (int i = 0; i < 3; ++i) {
        QGraphicsItem* copy = copies.at(i)->graphicsItem();
        QCOMPARE(copy->scenePos(), sources.at(i)->scenePos() + QPointF(15, 15));
        QVERIFY(copy->isSelected());
    }
    // After cloning, the frame works on the three copies, so a following drag or style change goes
    // to them and leaves the sources alone. Mirroring differs: there the source stays selected.
    QCOMPARE(w.frame->eventSource().size(), 3);
    QCOMPARE(stepsOf(w.undo()), 1);
    w.undo()->undo(1);
    QCOMPARE(w.slide->elements(), before);
}

// Mirroring up puts the copy straight above the source, with the bottom of its bounding rectangle
// on the source's top. The rectangles compared are those of the turned shape, which are larger
// than the untransformed 200 x 100, so a copy placed by its plain height would land too low.
void TestElementCommands::mirrorUpOfATurnedElement()
{
    CommandWorld w;
    RectangleFigureElement* source = w.rectangle(QRectF(400, 400, 200, 100));
    // Turned as the frame's rotation handle turns it.
    source->setTransform(QTransform().rotate(30));
    w.board.setSelected(source, true);
    const QRectF sourceRect = getRealBoundingRect(source);
    const QList<IElement*> before = w.slide->elements();

    w.frame->onMirrorUp();

    QCOMPARE(w.slide->elements().size(), before.size() + 1);
    QGraphicsItem* copy = w.slide->elements().last()->graphicsItem();
    const QRectF copyRect = getRealBoundingRect(copy);
    QCOMPARE(copyRect.left(), sourceRect.left());
    QVERIFY(qAbs(copyRect.top() - (sourceRect.top() - sourceRect.height())) < 0.01);
    QVERIFY(qAbs(copyRect.height() - sourceRect.height()) < 0.01);
    // Flipped top to bottom about its own turned axes: the turn reads -30 degrees, mirrored.
    const QTransform t = copy->sceneTransform();
    // A negative determinant shows a real flip, which no rotation can produce. The first row of
    // the matrix gives the direction of the item's x axis: a flip in the item's own y leaves it at
    // 30 degrees, while a flip about the page's horizontal would turn it to -30.
    QVERIFY(t.determinant() < 0);
    QVERIFY(qAbs(std::atan2(t.m12(), t.m11()) * 180 / M_PI - 30) < 0.01);
    QCOMPARE(w.frame->eventSource(), QList<QGraphicsItem*>{source});
    QCOMPARE(stepsOf(w.undo()), 1);
}

void TestElementCommands::alignLeftMovesOnlyX()
{
    CommandWorld w;
    QList<RectangleFigureElement*> items{w.rectangle(QRectF(300, 100, 100, 50)), w.rectangle(QRectF(120, 300, 80, 60)),
                                         w.rectangle(QRectF(500, 500, 60, 60))};
    w.board.setSelected({items[0], items[1], items[2]}, true);
    QList<QPointF> before;
    for (auto* e : items)
        before << e->scenePos();
    // The second item, at x 120, is the leftmost and sets the line that the others move to. The
    // edge is read before the command and from the scene bounding rectangle, the same measure used
    // in the check afterwards, so any margin for the line width is on both sides of the
    // comparison.
    const double left = items[1]->sceneBoundingRect().left();

    w.frame->onAlignLeft();

    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i]->sceneBoundingRect().left(), left);
        // Positions are taken with scenePos() because pos() is relative to whatever parent an item
        // has at that moment. The y values 100, 300 and 500 have to survive unchanged.
        QCOMPARE(items[i]->scenePos().y(), before[i].y());
    }
    QCOMPARE(w.frame->eventSource().size(), 3);
    QCOMPARE(stepsOf(w.undo()), 1);
    w.undo()->undo(1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(items[i]->scenePos(), before[i]);
}

// One command does both directions: with two elements selected it makes a group, with a group
// selected it takes the group apart. The signals carry what a listener needs to do the same
// elsewhere, and undo and redo have to send them again, or a listener would fall out of step with
// the page.
void TestElementCommands::groupAndUngroupReachTheSlideService()
{
    CommandWorld w;
    RectangleFigureElement* a = w.rectangle(QRectF(100, 100, 100, 50));
    RectangleFigureElement* b = w.rectangle(QRectF(300, 200, 100, 50));
    QSignalSpy grouped(w.frame, &CustomizedElementFrame::sgGroupItem);
    QSignalSpy ungrouped(w.frame, &CustomizedElementFrame::sgUnGroupItem);
    w.board.setSelected({a, b}, true);
    w.frame->onToggleGroup();
    QCOMPARE(grouped.size(), 1);
    // value() gives null if the argument holds another type, so the check on the next line also
    // covers the type that the signal carries.
    auto* group = grouped.at(0).at(1).value<GroupElement*>();
    QVERIFY(group);
    QCOMPARE(a->parentItem(), group);
    QCOMPARE(w.frame->eventSource(), QList<QGraphicsItem*>{group});

    w.frame->onToggleGroup();
    QVERIFY(!w.slide->elements().contains(group));
    QCOMPARE(ungrouped.size(), 1);
    QCOMPARE(ungrouped.at(0).at(0).toString(), w.slide->getID());
    // The group is off the page here but the object still has to exist. The undo below puts the
    // same pointer back on the page, so an ungroup that deleted the element would break both this
    // line and the undo.
    QCOMPARE(ungrouped.at(0).at(1).toString(), group->id());
    QCOMPARE(ungrouped.at(0).at(2).value<QList<QGraphicsItem*>>(), (QList<QGraphicsItem*>{a, b}));
    QCOMPARE(w.frame->eventSource().size(), 2);

    // Undo and redo of the ungrouping reach the slide service as well.
    w.undo()->undo(1);
    QCOMPARE(grouped.size(), 2);
    QVERIFY(w.slide->elements().contains(group));
    QCOMPARE(a->parentItem(), group);
    w.undo()->redo(1);
    QCOMPARE(ungrouped.size(), 2);
    QCOMPARE(ungrouped.at(1).at(1).toString(), group->id());
    QVERIFY(!w.slide->elements().contains(group));
    // Counted last because the count undoes and redoes both steps, which would add to the spies'
    // totals checked above. The two steps are the grouping and the ungrouping.
    QCOMPARE(stepsOf(w.undo()), 2);
}

// The first word of the "after" and "undone" texts tells styleSteps which property to read, the
// rest is the expected value. "reports" is the number of change signals sent by the command alone,
// before any undo.
void TestElementCommands::styleSteps_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("undone");
    QTest::addColumn<int>("reports");

    // A drag is begin, any number of live values, end. Nine values arrive here, each through both
    // slots, yet one step and one signal are expected, and undo has to return to the 3 given at
    // the begin. Outside a drag the "Once" slot is a full command by itself, as the next row
    // shows.
    QTest::newRow("thickness drag 3 to 12: one step back to 3") << Command([](CommandWorld& w) {
        w.frame->onBeginLineThicknessChanged(3);
        for (int v = 4; v <= 12; ++v) {
            w.frame->onLineThicknessChanged(v);
            w.frame->onLineThicknessChangedOnce(v);
        }
        w.frame->onEndLineThicknessChanged(12);
    }) << 1 << "width 12" << "width 3" << 1;
    QTest::newRow("thickness: a track click") << Command([](CommandWorld& w) { w.frame->onLineThicknessChangedOnce(8); })
                                              << 1 << "width 8" << "width 3" << 1;
    // The live value and the end value differ on purpose. The alpha that stays is 60, or 3c, from
    // the end call, and not the 90 seen during the drag; undo goes back to 128, or 80.
    QTest::newRow("line transparency drag") << Command([](CommandWorld& w) {
        w.frame->onBeginLineTransparencyChanged(128);
        w.frame->onLineTransparencyChanged(90);
        w.frame->onLineTransparencyChangedOnce(90);
        w.frame->onEndLineTransparencyChanged(60);
    }) << 1 << "line #3c0a141e" << "line #800a141e" << 1;
    QTest::newRow("line colour keeps alpha 128") << Command([](CommandWorld& w) {
        w.frame->onLineColorSelectionChanged(QColor(0, 0, 255));
    }) << 1 << "line #800000ff" << "line #800a141e" << 1;
    // A press and release that moves nothing is still recorded: one step and one signal, with the
    // same colour before and after.
    QTest::newRow("popup: press and release without moving") << Command([](CommandWorld& w) {
        w.frame->onTransparency();
        w.frame->transparencyPopup()->setSliderDown(true);
        w.frame->transparencyPopup()->setSliderDown(false);
    }) << 1 << "fill #64c80000" << "fill #64c80000" << 1;
    QTest::newRow("popup: a drag") << Command([](CommandWorld& w) {
        w.frame->onTransparency();
        KtSlider* popup = w.frame->transparencyPopup();
        popup->setSliderDown(true);
        popup->setValue(150);
        popup->setValue(200);
        popup->setSliderDown(false);
    }) << 1 << "fill #c8c80000" << "fill #64c80000" << 1;
    // The result shows where the popup starts: it opened at the fill's alpha of 100, and Page Up
    // added 10, giving 110, which is 6e. Setting that start value mustn't count as a change, which
    // the next row checks with 0 steps and 0 signals.
    QTest::newRow("popup: a key press") << Command([](CommandWorld& w) {
        w.frame->onTransparency();
        KtSlider* popup = w.frame->transparencyPopup();
        QTest::keyClick(popup, Qt::Key_PageUp);
    }) << 1 << "fill #6ec80000" << "fill #64c80000" << 1;
    QTest::newRow("popup: opening changes nothing") << Command([](CommandWorld& w) { w.frame->onTransparency(); })
                                                    << 0 << "fill #64c80000" << "fill #64c80000" << 0;
    QTest::newRow("solid fill keeps alpha 100") << Command([](CommandWorld& w) {
        w.frame->onSolidFillColorSelectionChanged(QColor(0, 128, 0));
    }) << 1 << "fill #64008000" << "fill #64c80000" << 1;
    // A colour with alpha 0 is the exception to keeping the old alpha. If the 100 were carried
    // over as in the row above, the result would be a half-visible white, #64ffffff, instead of no
    // fill.
    QTest::newRow("deleting the fill: transparent white as it is") << Command([](CommandWorld& w) {
        w.frame->onSolidFillColorSelectionChanged(QColor(255, 255, 255, 0));
    }) << 1 << "fill #00ffffff" << "fill #64c80000" << 1;
    // Both gradient colours read back fully opaque, as they were passed in. The undone text names
    // the plain fill, so this row reads one property after the command and another after the undo.
    QTest::newRow("gradient keeps the fill's alpha") << Command([](CommandWorld& w) {
        w.frame->onGradientFillColorChanged(QColor(0, 0, 255), QColor(0, 255, 0), Qt::BrushStyle(10));
    }) << 1 << "gradient #ff0000ff #ff00ff00" << "fill #64c80000" << 1;
}

void TestElementCommands::styleSteps()
{
    QFETCH(Command, command);
    QFETCH(int, steps);
    QFETCH(QString, after);
    QFETCH(QString, undone);
    QFETCH(int, reports);
    CommandWorld w;
    RectangleFigureElement* e = w.rectangle(QRectF(200, 200, 200, 100));
    w.board.setSelected(e, true);
    const auto read = [e](const QString& what) {
        if (what.startsWith("width"))
            return QString("width %1").arg(e->pen().widthF());
        if (what.startsWith("line"))
            return "line " + e->pen().color().name(QColor::HexArgb);
        if (what.startsWith("gradient"))
            return QString("gradient %1 %2")
                .arg(e->gradientColor1().name(QColor::HexArgb), e->gradientColor2().name(QColor::HexArgb));
        return "fill " + e->backgroundColor().name(QColor::HexArgb);
    };
    // Created after the selection, so that only signals caused by the command are counted.
    QSignalSpy reported(w.frame, &CustomizedElementFrame::sgItemPropertyChanged);

    command(w);

    QCOMPARE(read(after), after);
    QCOMPARE(reported.size(), reports);
    QCOMPARE(stepsOf(w.undo()), steps);
    if (steps == 0)
        return;
    w.undo()->undo(1);
    QCOMPARE(read(undone), undone);
    // Undo re-announces the element.
    QCOMPARE(reported.size(), reports + steps * 2 + 1);
    w.undo()->redo(1);
    QCOMPARE(read(after), after);
}

void TestElementCommands::shapeDrawnWithoutFillIsFilledFromTheDialog()
{
    CommandWorld w;
    // As the shape tool leaves a shape when no fill colour is chosen: a line, no fill state.
    auto* e = new RectangleFigureElement;
    // Built by hand because the helper of CommandWorld sets a background, and this test is about
    // an element that has none.
    e->setRect(QRectF(0, 0, 300, 200));
    e->setPos(200, 200);
    e->setForeground(QColor(10, 20, 30));
    e->setLineWidth(3);
    w.slide->add(e, false);
    w.board.setSelected(e, true);

    w.frame->onFill();
    KtGeometryPropertyWidget* dialog = w.frame->geometryDialog();
    QVERIFY(dialog && dialog->isVisible());
    KtColorFillPropertyPage* page = dialog->fillPage();
    page->solidRadio()->click();
    QVERIFY(page->solidRadio()->isChecked());
    // value(3) returns null when the panel has fewer than four buttons, so a shorter panel fails
    // the check instead of crashing the test.
    KtSvgToolButton* green = page->solidPanel()->buttons().value(3);
    QVERIFY(green);
    const QColor picked(green->iconColor());
    QVERIFY(picked.isValid());
    green->click();

    // rgba() compares the alpha as well: with no earlier fill there is no alpha to keep, and the
    // colour arrives as picked.
    QCOMPARE(e->backgroundColor().rgba(), picked.rgba());
    QVERIFY(page->solidRadio()->isChecked());
    QCOMPARE(page->solidPanel()->markedButton(), green);
    // The shape shows filled: the middle of the rectangle is painted in the colour.
    const auto painted = [&w] {
        // A new QImage holds undefined pixels, so it is filled before the viewport is drawn into
        // it. The board has no frame or scroll bars, so picture and page coordinates agree: the
        // shape covers 200 to 500 by 200 to 400, and (350, 300) is its middle, well away from the
        // line.
        QImage shot(w.board.viewport()->size(), QImage::Format_ARGB32);
        shot.fill(Qt::white);
        w.board.viewport()->render(&shot);
        return shot;
    };
    const QImage filled = painted();
    Platform::saveScreenshot(filled, QStringLiteral("shape_filled_from_dialog.png"));
    QCOMPARE(filled.pixelColor(350, 300).rgb(), picked.rgb());

    // One step; undoing it leaves the shape unfilled again.
    QCOMPARE(stepsOf(w.undo()), 1);
    w.undo()->undo(1);
    QCOMPARE(painted().pixelColor(350, 300).rgb(), QColor(Qt::white).rgb());
}

// The scene frame serves one item at a time and changes over when another is selected. Deleting
// therefore has to remove the second rectangle alone.
void TestElementCommands::sceneFrameActsOnlyOnItsSelectedItem()
{
    CommandWorld w;
    RectangleFigureElement* first = w.rectangle(QRectF(100, 100, 100, 100));
    RectangleFigureElement* second = w.rectangle(QRectF(400, 100, 100, 100));
    w.board.setSelected(first, true);
    QCOMPARE(w.sceneFrame->delegatedItem(), first);
    w.board.setSelected(second, true);
    QCOMPARE(w.sceneFrame->delegatedItem(), second);
    w.sceneFrame->onDelete();
    QVERIFY(w.slide->elements().contains(first));
    QVERIFY(!w.slide->elements().contains(second));
    QCOMPARE(stepsOf(w.undo()), 1);

    // Nothing selected any more: the scene frame's commands do nothing.
    w.board.setSelected(first, true);
    // Selecting and then deselecting takes the frame through a real loss of its item. The commands
    // after that have to leave the page and the undo stack alone, so the count stays at the one
    // earlier delete.
    w.board.setSelected(first, false);
    w.sceneFrame->onClone();
    w.sceneFrame->onDelete();
    QVERIFY(w.slide->elements().contains(first));
    QCOMPARE(stepsOf(w.undo()), 1);
}

// Runs the commands one after another on the same page of a full main window and compares the page
// file with the page after each one, then again for each undo and redo. A command that changes the
// page without passing the change on to the file is named in the failure message.
void TestElementCommands::everyCommandReachesThePageFile()
{
    MainWindowWorld world;
    world.start();
    world.showAt(QRect(0, 0, 1920, 1080));
    Board* board = world.window->getBoard();
    Slide* page = board->currentSlide();
    QVERIFY(page);
    auto* frame = dynamic_cast<CustomizedElementFrame*>(board->elementFrame());
    QVERIFY(frame);
    board->setMode(Q_CANVAS_ENUM::Mode_Select);
    const auto put = [page](const QRectF& r) {
        auto* e = new RectangleFigureElement;
        e->setRect(QRectF(QPointF(0, 0), r.size()));
        e->setPos(r.topLeft());
        e->setBackground(QColor(200, 0, 0, 100));
        page->add(e, false);
        return e;
    };
    // What the file holds must be what the page shows: every element's record, nothing else.
    const auto fileMatchesPage = [&world, board, page]() -> QString {
        // Writes may still be waiting, so they are pushed out before the file is read; otherwise
        // the comparison could see an older state.
        world.files.flush();
        KtReadSlideFile reader(world.files.getSlidesPath());
        if (!reader.onReadFileCount(page->getID(), QString()))
            return "no file";
        QStringList records, tags;
        reader.getElements(records, tags);
        QStringList stored;
        for (const QString& r : records)
            if (!r.isEmpty())
                stored << asStored(r);
        // A group is stored as its record and its members' records.
        QStringList shown;
        // A std::function because a lambda can't call itself by name. Members of a group are
        // children of the group item and not found in elements(), so they have to be reached by
        // walking down, nested groups included. Children that aren't elements are passed over.
        std::function<void(QGraphicsItem*)> add = [&](QGraphicsItem* item) {
            if (IElement* e = toElement(item))
                shown << asStored(board->toJson(e, Q_CANVAS_ENUM::ElementType(item->type())));
            if (item->type() == Q_CANVAS_ENUM::ElementType_Group)
                for (QGraphicsItem* member : item->childItems())
                    add(member);
        };
        for (IElement* e : page->elements())
            add(e->graphicsItem());
        const QSet<QString> inFile(stored.cbegin(), stored.cend());
        const QSet<QString> onPage(shown.cbegin(), shown.cend());
        // The sets ignore order and swallow duplicates, so the sizes are compared too. A file with
        // A, A, B against a page with A, B has equal sets, and 3 against 2 gives the doubled
        // record away.
        if (inFile == onPage && stored.size() == shown.size())
            return QString();
        return "only in the file:\n" + QStringList((inFile - onPage).values()).join('\n') + "\nonly on the page:\n"
            + QStringList((onPage - inFile).values()).join('\n') + QString("\n%1 and %2 records, tags %3")
                                                                       .arg(stored.size()).arg(shown.size()).arg(tags.join(','));
    };
    // The first two overlap from x 180 to 300, which the "order" command needs, and they still do
    // after "align" has given them the same top. The third stands apart, for the commands that
    // copy or delete.
    RectangleFigureElement* a = put(QRectF(100, 100, 200, 100));
    RectangleFigureElement* b = put(QRectF(180, 160, 200, 100));
    RectangleFigureElement* c = put(QRectF(600, 400, 100, 100));

    // The order matters, as each command works on what the ones before it left. Entries without a
    // selection use the current one: "thickness" through "transparency" act on b, chosen by "line
    // colour", and "ungroup" acts on the group just made.
    const QList<std::pair<const char*, std::function<void()>>> commands{
        {"clone", [&] { board->setSelected(c, true); frame->onClone(); }},
        {"mirror", [&] { board->setSelected(c, true); frame->onMirrorRight(); }},
        {"flip", [&] { board->setSelected(a, true); frame->onFlipX(); }},
        {"align", [&] { board->setSelected({a, b}, true); frame->onAlignTop(); }},
        {"order", [&] { board->setSelected(a, true); frame->onBringToFront(); }},
        {"line colour", [&] { board->setSelected(b, true); frame->onLineColorSelectionChanged(Qt::blue); }},
        {"thickness", [&] { frame->onLineThicknessChangedOnce(9); }},
        {"line transparency", [&] { frame->onLineTransparencyChangedOnce(90); }},
        {"fill", [&] { frame->onSolidFillColorSelectionChanged(Qt::green); }},
        {"gradient", [&] { frame->onGradientFillColorChanged(Qt::yellow, Qt::cyan, Qt::BrushStyle(12)); }},
        {"transparency", [&] { frame->onTransparency(); QTest::keyClick(frame->transparencyPopup(), Qt::Key_PageUp); }},
        {"group", [&] { board->setSelected({a, b}, true); frame->onToggleGroup(); }},
        {"ungroup", [&] { frame->onToggleGroup(); }},
        {"delete", [&] { board->setSelected(c, true); frame->onDelete(); }},
    };
    int done = 0;
    for (const auto& [name, run] : commands) {
        run();
        ++done;
        const QString mismatch = fileMatchesPage();
        QVERIFY2(mismatch.isEmpty(), qPrintable(QString("%1: %2").arg(name, mismatch)));
    }
    // Undo, then redo, of every step reach the file too.
    for (int i = 0; i < done; ++i) {
        board->undoManager()->undo(1);
        const QString mismatch = fileMatchesPage();
        QVERIFY2(mismatch.isEmpty(), qPrintable(QString("undo %1: %2").arg(commands.at(done - 1 - i).first, mismatch)));
    }
    for (int i = 0; i < done; ++i) {
        board->undoManager()->redo(1);
        const QString mismatch = fileMatchesPage();
        QVERIFY2(mismatch.isEmpty(), qPrintable(QString("redo %1: %2").arg(commands.at(i).first, mismatch)));
    }
}

KT_TEST(TestElementCommands)
#include "TestElementCommands.moc"
