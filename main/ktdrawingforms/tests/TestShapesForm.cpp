// The shape popup on the real board, mode service and drawing records of a started main window.
#include "pen/DrawingStateMgr.h"
#include "testsupport/ColourDialogAnswer.h"
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtSlider.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "platform/FakeScreenGrab.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Checks the shape popup by its effects: a click or a changed record passes through the popup to
// the board's mode and figure settings, the toolbar icon and on_changetoolbarshapes_signal. The
// normal and desktop records sit in the DrawingStateMgr singleton, and building a popup resets
// their shape fields, so a test must write its own values after the popup exists. Writing to a
// record applies nothing by itself; updateShapeState() or a popup control has to follow. Switching
// tabs or choosing a fill must not change the mode or emit the signal.
const QColor kLine(30, 60, 160);
const QColor kFill(255, 0, 0);
// White with alpha 0. QColor comparison includes alpha, so this differs from an opaque white.
const QColor kNoFill(255, 255, 255, 0);
// Put on the board before a click; finding it afterwards proves that the popup did not write the
// fill.
const QColor kUntouched(1, 2, 3);
// Differs from the width of 5 that a new popup sets, so a default cannot pass for it.
constexpr int kWidth = 7;
// The two pictures of the no-fill toggle: the first while a fill colour is set, the second while
// there is no fill.
const QString kNoFillSvg = QStringLiteral(":/svg/images/svg/shape/unforbidcolor.svg");
const QString kNoFillChosenSvg = QStringLiteral(":/svg/images/svg/shape/forbidcolor.svg");

// A started main window with its shape popup and the shapes as current tool. The window is not
// shown, so a test that needs it visible calls showAt() itself.
struct ShapeWorld
{
    ShapeWorld()
    {
        world.start();
        shapes = world.window->getShapesFormWidget();
        // updateShapeState() leaves the mode alone unless the shapes are the current tool.
        DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Shapes;
    }
    Board* board() const { return world.window->getBoard(); }
    int boardMode() const { return int(board()->getModeType()); }
    // Reads the icon from the toolbar button itself, so it shows whether the popup's signal got
    // that far.
    QString toolbarIcon() const
    {
        return world.window->getToolWidgetCenter()->button(18)->getToolButton()->svgPath();
    }
    void click(QObject* button) { QMetaObject::invokeMethod(button, "clicked"); }
    // The shape buttons that are marked, by shape index.
    QList<int> markedShapes() const
    {
        // Goes through indices 0 to 23 in order, so the result is ascending. An index without a
        // button gives null and is skipped.
        QList<int> marked;
        for (int index = 0; index < 24; ++index)
            if (KtSvgToolButton* b = shapes->shapeButton(index); b && b->isSelectedState())
                marked.append(index);
        return marked;
    }
    RecordingTools tools;
    MainWindowWorld world;
    KtShapesFormWidget* shapes = nullptr;
};

bool marked(KtSvgToolButton* b) { return b->isSelectedState(); }

} // namespace

// Most checks compare before and after: the mode or a signal count is taken first, so a test can
// show what must stay still as well as what must change.
class TestShapesForm : public QObject
{
    Q_OBJECT

private slots:
    void constructionAndFirstUse();
    void shapes_data();
    void shapes();
    void tabsAndColourPages();
    void fillChoiceSwitchesNoMode();
    void lineSwatchesAndWidth();
    void widthOutsideTheSliderIsClamped();
    void updateUnderAnotherTool();
    void indexWithoutButtonAppliesNothing();
    void eyedroppersReachBothRecords();
    void shapeRecognitionHotkey();
    void drawingColourThatIsNoColour();
};

void TestShapesForm::constructionAndFirstUse()
{
    ShapeWorld w;
    // One record gets a foreign shape and the other a foreign pen, so the reset is visible in
    // both.
    DrawingStateMgr::instance()->normal().shapeType = 2;
    DrawingStateMgr::instance()->desktop().shapePen = QPen(Qt::red, 9);
    KtShapesFormWidget second(&w.world.app, 1, w.world.window.get());
    for (const DrawingState* state : {&DrawingStateMgr::instance()->normal(), &DrawingStateMgr::instance()->desktop()}) {
        QCOMPARE(state->shapeType, 15);
        QCOMPARE(state->shapePen.color(), QColor(0, 0, 0));
        QCOMPARE(state->shapePen.width(), 5);
        QCOMPARE(state->shapeFillColor, kNoFill);
    }
    QCOMPARE(second.shapePages()->currentIndex(), 0);
    QCOMPARE(second.colourPages()->currentIndex(), 0);
    QCOMPARE(second.tabButton(90)->svgPath(), QStringLiteral(":/svg/images/svg/shape/panel1.svg"));
    // isVisibleTo() asks whether the button would show if the popup did; isVisible() would be
    // false, as the popup is not open.
    QVERIFY(second.fillButton()->isVisibleTo(&second));

    QSignalSpy changed(&second, &KtShapesFormWidget::on_changetoolbarshapes_signal);
    second.updateShapeState();
    QCOMPARE(w.boardMode(), int(Q_CANVAS_ENUM::Mode_Star));
    QCOMPARE(second.title(), QStringLiteral("Star"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QUIControls>(), QUIControls::Star);
    QCOMPARE(second.widthSlider()->value(), 5);
    // Swatch 6 is the black one.
    for (int i = 0; i < second.lineSwatches().size(); ++i)
        QCOMPARE(marked(second.lineSwatches().at(i)), i == 6);
    QCOMPARE(second.fillSwatches().at(8)->svgPath(), kNoFillChosenSvg);
}

// One row for each tested shape button, with the command it reports, the mode it sets and what
// becomes of the board's fill. Indices 3, 4, 5 and 7 have no row.
void TestShapesForm::shapes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("mode");
    // "record": the record's fill reaches the board; "none": the board gets no fill; "kept": the
    // board's fill stays as it was.
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("caption");
    struct Row { int index, command, mode; const char* fill; const char* caption; };
    // The commands run on from the tab ids 90, 100 and 108 used below: index 8 is 91 (index plus
    // 83), index 17 is 101 (plus 84) and index 0 is 109 (plus 109).
    const Row rows[] = {
        {8, 91, 22, "record", "Circle"},        {9, 92, 27, "kept", "Isosceles Triangle"},
        {10, 93, 26, "record", "Parallelogram"}, {11, 94, 24, "record", "Square"},
        {12, 95, 29, "kept", "Pentagon"},       {13, 96, 30, "kept", "Hexagon"},
        {14, 97, 31, "kept", "Octagon"},        {15, 98, 32, "record", "Star"},
        {16, 99, 43, "kept", "Shape Recognition"},
        {17, 101, 36, "none", "Cone"},           {18, 102, 35, "none", "Cube"},
        {19, 103, 39, "none", "Dihedron"},       {20, 104, 37, "none", "Cylinder"},
        {21, 105, 40, "none", "HemiSphere"},     {22, 106, 41, "none", "Three pyramid"},
        {23, 107, 42, "none", "Sphere"},
        {0, 109, 12, "kept", "Line"},            {1, 110, 13, "kept", "Dotted Line"},
        {2, 111, 33, "kept", "WavyLine"},        {6, 115, 34, "kept", "ArcLine"},
    };
    // The caption doubles as the row name, so a failure names the shape.
    for (const Row& row : rows)
        QTest::newRow(row.caption) << row.index << row.command << row.mode << QString::fromLatin1(row.fill)
                                   << QString::fromLatin1(row.caption);
}

// Sets the record and the board's fill to distinct values, clicks one shape and checks everything
// the click should reach.
void TestShapesForm::shapes()
{
    QFETCH(int, index);
    QFETCH(int, command);
    QFETCH(int, mode);
    QFETCH(QString, fill);
    QFETCH(QString, caption);
    ShapeWorld w;
    // Written directly to the record, which applies nothing yet; the click below has to carry it
    // to the board.
    DrawingStateMgr::instance()->normal().shapePen = QPen(kLine, kWidth);
    DrawingStateMgr::instance()->normal().shapeFillColor = kFill;
    w.board()->boardState()->setFigureBackgroundColor(kUntouched);
    QSignalSpy changed(w.shapes, &KtShapesFormWidget::on_changetoolbarshapes_signal);

    w.click(w.shapes->shapeButton(index));

    QCOMPARE(DrawingStateMgr::instance()->normal().shapeType, index);
    QCOMPARE(w.boardMode(), mode);
    QCOMPARE(w.shapes->title(), caption);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(int(changed.at(0).at(0).value<QUIControls>()), command);
    QCOMPARE(w.toolbarIcon(), w.world.app.getButtonInfos().value(command).iconPath);
    // Exactly this one button is marked, so the mark of an earlier shape must be gone.
    QCOMPARE(w.markedShapes(), QList<int>{index});
    const BoardState* board = w.board()->boardState();
    if (index == 16) {
        // Recognition draws ink first; the figures it makes later take the record's pen.
        QCOMPARE(board->inkColor(), kLine);
        QCOMPARE(board->inkThickness(), qreal(kWidth));
    } else {
        QCOMPARE(board->figureForegroundColor(), kLine);
        QCOMPARE(board->figureThickness(), kWidth);
    }
    // Circle ("record") expects the red of kFill, Cone ("none") the transparent white, and Line
    // ("kept") the (1, 2, 3) set before the click.
    const QColor expected = fill == "record" ? kFill : fill == "none" ? kNoFill : kUntouched;
    QCOMPARE(board->figureBackgroundColor(), expected);
}

// Leafing through tabs and colour pages changes the popup alone. Mode, signal count and the
// record's shape must be the same at the end.
void TestShapesForm::tabsAndColourPages()
{
    ShapeWorld w;
    w.shapes->updateShapeState();
    const int modeBefore = w.boardMode();
    QSignalSpy changed(w.shapes, &KtShapesFormWidget::on_changetoolbarshapes_signal);
    // Opens the fill page first, so the first tab click has a page to switch back from.
    w.click(w.shapes->fillButton());
    QCOMPARE(w.shapes->colourPages()->currentIndex(), 1);
    QCOMPARE(w.shapes->fillButton()->svgPath(), QStringLiteral(":/svg/images/svg/shape/fill1.svg"));
    QCOMPARE(w.shapes->borderButton()->svgPath(), QStringLiteral(":/svg/images/svg/shape/border.svg"));

    struct Tab { int id; int page; bool fill; const char* chosen; };
    // The plane tab comes last, so the fill button is seen to vanish for solids and lines and to
    // return.
    for (const Tab& tab : {Tab{100, 1, false, "3D1"}, Tab{108, 2, false, "line1"}, Tab{90, 0, true, "panel1"}}) {
        w.click(w.shapes->tabButton(tab.id));
        QCOMPARE(w.shapes->shapePages()->currentIndex(), tab.page);
        QCOMPARE(w.shapes->tabButton(tab.id)->svgPath(),
                 QStringLiteral(":/svg/images/svg/shape/%1.svg").arg(QLatin1String(tab.chosen)));
        // Back on the line colours, and the fill page only for plane figures.
        QCOMPARE(w.shapes->colourPages()->currentIndex(), 0);
        QCOMPARE(w.shapes->borderButton()->svgPath(), QStringLiteral(":/svg/images/svg/shape/border1.svg"));
        QCOMPARE(w.shapes->fillButton()->isVisibleTo(w.shapes), tab.fill);
    }
    // Left for another tab, the button has gone back from 3D1.svg to the plain picture.
    QCOMPARE(w.shapes->tabButton(100)->svgPath(), QStringLiteral(":/svg/images/svg/shape/3D.svg"));
    QCOMPARE(w.boardMode(), modeBefore);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(DrawingStateMgr::instance()->normal().shapeType, 15);
}

// A fill colour goes to the record and the board at once, but unlike a line colour it emits no
// signal.
void TestShapesForm::fillChoiceSwitchesNoMode()
{
    ShapeWorld w;
    w.click(w.shapes->shapeButton(11));
    const int modeBefore = w.boardMode();
    // Attached after the square has been chosen, so that click's own signal is not counted.
    QSignalSpy changed(w.shapes, &KtShapesFormWidget::on_changetoolbarshapes_signal);
    const QList<KtSvgToolButton*>& fills = w.shapes->fillSwatches();
    w.click(fills.at(2));
    QCOMPARE(DrawingStateMgr::instance()->normal().shapeFillColor, QColor(64, 255, 255));
    QCOMPARE(w.board()->boardState()->figureBackgroundColor(), QColor(64, 255, 255));
    QCOMPARE(w.boardMode(), modeBefore);
    QCOMPARE(changed.count(), 0);
    QVERIFY(marked(fills.at(2)));
    QCOMPARE(fills.at(8)->svgPath(), kNoFillSvg);
    // No fill is shown by the toggle's picture, not by a mark.
    w.click(fills.at(8));
    QCOMPARE(DrawingStateMgr::instance()->normal().shapeFillColor, kNoFill);
    QCOMPARE(w.board()->boardState()->figureBackgroundColor(), kNoFill);
    QCOMPARE(fills.at(8)->svgPath(), kNoFillChosenSvg);
    QVERIFY(!marked(fills.at(8)));
    QVERIFY(!marked(fills.at(2)));
    QCOMPARE(changed.count(), 0);
}

// Changing the line colour or the width applies the shape again, with one signal each: 1 after the
// swatch, 2 after the slider.
void TestShapesForm::lineSwatchesAndWidth()
{
    ShapeWorld w;
    w.click(w.shapes->shapeButton(0));
    QSignalSpy changed(w.shapes, &KtShapesFormWidget::on_changetoolbarshapes_signal);
    // Swatch 8 is opaque white here, whereas on the fill page index 8 is the no-fill toggle.
    w.click(w.shapes->lineSwatches().at(8));
    QCOMPARE(DrawingStateMgr::instance()->normal().shapePen.color(), QColor(255, 255, 255));
    QCOMPARE(w.board()->boardState()->figureForegroundColor(), QColor(255, 255, 255));
    QCOMPARE(changed.count(), 1);
    for (int i = 0; i < w.shapes->lineSwatches().size(); ++i)
        QCOMPARE(marked(w.shapes->lineSwatches().at(i)), i == 8);
    w.shapes->widthSlider()->setValue(23);
    QCOMPARE(DrawingStateMgr::instance()->normal().shapePen.width(), 23);
    QCOMPARE(w.board()->boardState()->figureThickness(), 23);
    QCOMPARE(w.shapes->widthSlider()->toolTip(), QStringLiteral("23"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(w.boardMode(), int(Q_CANVAS_ENUM::Mode_Line));
}

// The slider runs from 1 to 50 and the record must follow it: 70 becomes 50 and 0 becomes 1, both
// in the record and not just on the slider.
void TestShapesForm::widthOutsideTheSliderIsClamped()
{
    ShapeWorld w;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second time the slider already stands at 50 and reports nothing.
        DrawingStateMgr::instance()->normal().shapePen.setWidth(70);
        w.shapes->updateShapeState();
        QCOMPARE(w.shapes->widthSlider()->value(), 50);
        // In the second round the slider does not move, so the clamped width cannot come from its
        // change signal and must be stored by the update itself.
        QCOMPARE(DrawingStateMgr::instance()->normal().shapePen.width(), 50);
        QCOMPARE(w.board()->boardState()->figureThickness(), 50);
    }
    DrawingStateMgr::instance()->normal().shapePen.setWidth(0);
    w.shapes->updateShapeState();
    QCOMPARE(DrawingStateMgr::instance()->normal().shapePen.width(), 1);
}

// Under another tool an update only refreshes the slider. Mode, signal and shape marks stay as
// they are until the user moves something.
void TestShapesForm::updateUnderAnotherTool()
{
    ShapeWorld w;
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Select;
    const int modeBefore = w.boardMode();
    QSignalSpy changed(w.shapes, &KtShapesFormWidget::on_changetoolbarshapes_signal);
    DrawingStateMgr::instance()->normal().shapePen.setWidth(12);
    w.shapes->updateShapeState();
    // The slider takes the record's 12 without this counting as a user's change, as the signal
    // count below confirms.
    QCOMPARE(w.shapes->widthSlider()->value(), 12);
    QCOMPARE(w.boardMode(), modeBefore);
    QCOMPARE(changed.count(), 0);
    QVERIFY(w.markedShapes().isEmpty());
    // A pinned popup still applies what the teacher moves.
    w.shapes->widthSlider()->setValue(14);
    QCOMPARE(changed.count(), 1);
    // The record's shape is still the star set when the popup was built, so that is what the
    // slider applies.
    QCOMPARE(w.boardMode(), int(Q_CANVAS_ENUM::Mode_Star));
    QCOMPARE(w.board()->boardState()->figureThickness(), 14);
}

// Neither an update nor a slider move may apply a shape that has no button: 5 is a gap, 24 is past
// the end and -1 is below the start. The square chosen before stays in the title, the marks and
// the mode.
void TestShapesForm::indexWithoutButtonAppliesNothing()
{
    ShapeWorld w;
    w.click(w.shapes->shapeButton(11));
    const int modeBefore = w.boardMode();
    QSignalSpy changed(w.shapes, &KtShapesFormWidget::on_changetoolbarshapes_signal);
    for (int index : {5, 24, -1}) {
        // Written straight into the record, since no button could produce these values.
        DrawingStateMgr::instance()->normal().shapeType = index;
        w.shapes->updateShapeState();
        // One step from the current value is a real change that stays well below 50, so the slider
        // does report it.
        w.shapes->widthSlider()->setValue(w.shapes->widthSlider()->value() + 1);
        QCOMPARE(w.boardMode(), modeBefore);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(w.shapes->title(), QStringLiteral("Square"));
        QCOMPARE(w.markedShapes(), QList<int>{11});
    }
}

// A picked colour must arrive in the normal and the desktop record as well as on the board. Line
// and fill each have two custom slots, 9 and 10, filled in turn.
void TestShapesForm::eyedroppersReachBothRecords()
{
    ShapeWorld w;
    Platform::FakeScreenGrab desktop(5);
    w.shapes->updateShapeState();
    QSignalSpy changed(w.shapes, &KtShapesFormWidget::on_changetoolbarshapes_signal);
    const QPoint picks[] = {QPoint(10, 20), QPoint(30, 40), QPoint(50, 60)};
    for (const QPoint& at : picks) {
        w.tools.calls.clear();
        // Prepared before the click, which returns only when the dialog is closed.
        answerColourDialog(at);
        w.click(w.shapes->lineEyedropper());
        QCOMPARE(DrawingStateMgr::instance()->normal().shapePen.color(), desktop.colourAt(at));
        QCOMPARE(DrawingStateMgr::instance()->desktop().shapePen.color(), desktop.colourAt(at));
        QCOMPARE(w.board()->boardState()->figureForegroundColor(), desktop.colourAt(at));
        QCOMPARE(w.tools.calls, (QStringList{"visible 0", "visible 1"}));
        QVERIFY(!modalDialogOpen);
    }
    // Three picks went to 9, 10 and 9, so slot 9 holds the last and slot 10 the second.
    QCOMPARE(w.shapes->lineColours().at(9), desktop.colourAt(picks[2]));
    QCOMPARE(w.shapes->lineColours().at(10), desktop.colourAt(picks[1]));
    QVERIFY(marked(w.shapes->lineSwatches().at(9)));
    QVERIFY(!marked(w.shapes->lineSwatches().at(10)));
    QCOMPARE(changed.count(), 3);

    // Confirmed without a pick: nothing changes or is emitted, slot B stays next.
    answerColourDialog();
    w.click(w.shapes->lineEyedropper());
    QCOMPARE(DrawingStateMgr::instance()->normal().shapePen.color(), desktop.colourAt(picks[2]));
    QCOMPARE(changed.count(), 3);
    QVERIFY(!modalDialogOpen);

    // The fill page counts its own turns, from A.
    answerColourDialog(QPoint(70, 80));
    w.click(w.shapes->fillEyedropper());
    QCOMPARE(DrawingStateMgr::instance()->normal().shapeFillColor, desktop.colourAt(QPoint(70, 80)));
    QCOMPARE(DrawingStateMgr::instance()->desktop().shapeFillColor, desktop.colourAt(QPoint(70, 80)));
    // The line's next slot is 10 at this point, so landing in 9 shows that the fill has its own
    // count.
    QCOMPARE(w.shapes->fillColours().at(9), desktop.colourAt(QPoint(70, 80)));
    QVERIFY(marked(w.shapes->fillSwatches().at(9)));
    // The star takes the record's fill, so the pick reaches the board directly.
    QCOMPARE(w.board()->boardState()->figureBackgroundColor(), desktop.colourAt(QPoint(70, 80)));
    QCOMPARE(w.shapes->fillSwatches().at(8)->svgPath(), kNoFillSvg);
    answerColourDialog(QPoint(90, 100));
    w.click(w.shapes->lineEyedropper());
    // Neither the dialog without a pick nor the fill pick used up the line's turn, so this one
    // goes to slot 10.
    QCOMPARE(w.shapes->lineColours().at(10), desktop.colourAt(QPoint(90, 100)));
}

// The hotkey must switch the tool, choose shape 16 and update the toolbar in one go.
void TestShapesForm::shapeRecognitionHotkey()
{
    ShapeWorld w;
    // The hotkeys reach only a shown window.
    w.world.showAt(QRect(0, 0, 1920, 1080));
    // Marks another shape first, so that the mark has to move from 20 to 16.
    w.click(w.shapes->shapeButton(20));
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Select;
    w.world.window->on_handleHotkeyReceivedEvent_slot(4111);
    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, int(DrawingTool::Shapes));
    QCOMPARE(w.markedShapes(), QList<int>{16});
    QCOMPARE(w.boardMode(), int(Q_CANVAS_ENUM::Mode_ShapeRecognition));
    // 99 is the command listed for Shape Recognition in shapes_data().
    QCOMPARE(w.toolbarIcon(), w.world.app.getButtonInfos().value(99).iconPath);
}

// The line colour follows the setting in both records and is black when the setting is no colour.
// The blue window rules out that black is simply what the records hold anyway.
void TestShapesForm::drawingColourThatIsNoColour()
{
    MainWindowWorld world(QRect(0, 0, 1920, 1080), "[Colors]\nDrawingColor=nocolour\n");
    world.start();
    QCOMPARE(DrawingStateMgr::instance()->normal().shapePen.color(), QColor(0, 0, 0));
    QCOMPARE(DrawingStateMgr::instance()->desktop().shapePen.color(), QColor(0, 0, 0));
    MainWindowWorld blue(QRect(0, 0, 1920, 1080), "[Colors]\nDrawingColor=#0000ff\n");
    blue.start();
    QCOMPARE(DrawingStateMgr::instance()->normal().shapePen.color(), QColor(0, 0, 255));
    QCOMPARE(DrawingStateMgr::instance()->desktop().shapePen.color(), QColor(0, 0, 255));
}

KT_TEST(TestShapesForm)
#include "TestShapesForm.moc"
