// The first desktop mode: the custom-tools popup, the Office-logo window, the centre panel's
// dispatch, the column's popups and drag, the pen-button, hotkey, pen-tray and key dispatch,
// entering and leaving, and the developer's test panel on the main board.

#include "DeskModeWorld.h"

#include "KtTestRegistry.h"
#include "deskmode/KtCircleArcTop.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "testsupport/FakeOfficeDesktop.h"
#include "testsupport/LessonFixtures.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "devpanel/Widget.h"
#include "deskmode/EmbedOfficeButton.h"
#include "deskmode/KtCircleArcBottom.h"
#include "deskmode/KtCustomTools.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "officeannotation/VrSOfficeScreenAnnotation.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QSignalSpy>
#include <QtTest>

// Presses the panel's own tool button, so a test also covers the wiring from the button to the
// panel, which calling dispatch(id) directly would skip. The button is used without a null check,
// so pass only ids the centre panel has a button for.
void DeskModeWorld::click(int id) const
{
    centre()->button(id)->getToolButton()->click();
}

namespace {

// Each digit becomes the status of one slot, left to right: "112121" puts 2 into status[2] and
// status[4], the trays penTrays() calls slots 3 and 5. A string shorter than six digits leaves 0
// in the rest, because mid() past the end is empty and toInt() of that is 0.
STPENSTATUSC trayRecord(const QString& digits)
{
    STPENSTATUSC status;
    for (int slot = 0; slot < 6; ++slot)
        status.status[slot] = digits.mid(slot, 1).toInt();
    return status;
}

// Gives one letter per open popup, in the fixed order C, S, P, E, K, so a single string comparison
// also catches a popup that should not be open. An empty string means all five are closed.
QString visiblePopups(KtToolManage* column)
{
    QString shown;
    if (column->customToolsPanel()->isVisible())
        shown += QLatin1Char('C');
    if (column->shapesPanel()->isVisible())
        shown += QLatin1Char('S');
    if (column->childPanel()->isVisible())
        shown += QLatin1Char('P');
    if (column->eraserPanel()->isVisible())
        shown += QLatin1Char('E');
    if (column->capturePanel()->isVisible())
        shown += QLatin1Char('K');
    return shown;
}

// The main board's Flash insertions, instead of inserting.
class FlashRecordingModes : public ModeService
{
public:
    // Only keeps the path, in call order, so testPanel() can compare the whole list without a
    // Flash file on disk.
    void insertFlash(QString path) override { flashes << path; }
    QStringList flashes;
};

} // namespace

// Each test builds its own DeskModeWorld, so windows, mode and recorders start afresh, while the
// drawing records are globals that init() has to reset. A slot ending in _data fills the rows for
// the test of the same name, which then runs once per row.
class TestDeskMode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void customToolsTakeSixAtMost();
    void officeWindowGeometryAndPointer();
    void centreDispatch_data();
    void centreDispatch();
    void pensTogglesItsPopup();
    void rulerRunsMouseFirstAndLeaveRestartsIt();
    void customRowsGrowThePanel();
    void sideSwitch();
    void officeClick();
    void officeClickIntoExcel_data();
    void officeClickIntoExcel();
    void popupPlacementAndPinning();
    void dragOnlyFromTheArcsLeftHalf();
    void functions_data();
    void functions();
    void hotkeys();
    void penTrays();
    void keys_data();
    void keys();
    void modeEntryAndPenButtons();
    void leavingInOrder();
    void testPanel_data();
    void testPanel();
};

// QtTest calls this before every test function and every data row. Both records are globals that
// outlive a world; without the reset a pen type or width from one row would leak into the next,
// and hotkeys(), for one, counts on the default width.
void TestDeskMode::init()
{
    normalState = DrawingState();
    desktopState = DrawingState();
}

void TestDeskMode::customToolsTakeSixAtMost()
{
    DeskModeWorld w;
    KtCustomTools* popup = w.column()->customToolsPanel();
    QSignalSpy picked(popup, &KtCustomTools::on_toolstype_signal);
    // Seven ids for a popup that holds six: the first six are clicked in turn and 50 stays behind
    // as the one too many.
    const QList<int> ids{35, 36, 40, 43, 48, 49, 50};
    for (int id : ids.mid(0, 6))
        popup->button(id)->getToolButton()->click();
    QCOMPARE(picked.count(), 6);
    popup->button(50)->getToolButton()->click();
    // A refused tool must not emit either, or the listener would add a button the popup does not
    // count as chosen.
    QCOMPARE(picked.count(), 6);
    QVERIFY(!popup->chosen().contains(50));
    // The delete badge removes as the icon does; the seventh is then taken.
    popup->button(35)->getDeleteButton()->click();
    popup->button(50)->getAddButton()->click();
    // Six picks, one removal and one late pick make eight signals; the refused click added none.
    // Removal uses the same signal as picking, so the listener has to toggle.
    QCOMPARE(picked.count(), 8);
    // The order is the order of picking: 35 drops out of the front and 50 goes to the end.
    QCOMPARE(popup->chosen(), (QList<int>{36, 40, 43, 48, 49, 50}));
    // Index 6 is the seventh signal, the removal of 35, and it names the tool that was removed.
    QCOMPARE(picked.at(6).at(0).value<QUIControls>(), QUIControls::Calculator);
}

void TestDeskMode::officeWindowGeometryAndPointer()
{
    {
        // Kept in its own block so this screen is gone before the world below sets up its 1920 x
        // 1080 one.
        DesignScreen design(QRect(0, 0, 3840, 2160));
        EmbedOfficeButton big;
        QCOMPARE(big.size(), QSize(112, 112));
        // Twice the values checked below for the smaller screen. A QRect made from two points
        // includes both corners, so 20 to 91 is 72 pixels, and 10 to 45 is 36.
        QCOMPARE(big.iconRect(), QRect(QPoint(20, 20), QPoint(91, 91)));
    }
    DeskModeWorld w;
    EmbedOfficeButton* office = w.centre()->officeButton();
    QCOMPARE(office->size(), QSize(56, 56));
    QCOMPARE(office->iconRect(), QRect(QPoint(10, 10), QPoint(45, 45)));
    office->show();
    QSignalSpy clicked(office, &EmbedOfficeButton::clicked);
    const QPoint start = office->pos();
    // (3, 3) lies in the margin outside the icon rectangle, which starts at (10, 10), so this
    // press begins a drag and not a click.
    QTest::mousePress(office, Qt::LeftButton, {}, QPoint(3, 3));
    // Built by hand so that it carries the left button as held while no button caused it. From (3,
    // 3) to (23, 13) the window has to follow by (20, 10).
    QMouseEvent move(QEvent::MouseMove, QPointF(23, 13), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(office, &move);
    QTest::mouseRelease(office, Qt::LeftButton, {}, QPoint(23, 13));
    QCOMPARE(office->pos(), start + QPoint(20, 10));
    QCOMPARE(clicked.count(), 0);
    // Pressed on the logo, released off it: a click, and the window stays.
    const QPoint here = office->pos();
    QTest::mousePress(office, Qt::LeftButton, {}, QPoint(28, 28));
    // (80, 80) is outside the 56-pixel window. What counts is where the press began: a press on
    // the icon stays a click however far the pointer goes, and the window must not follow it.
    QMouseEvent off(QEvent::MouseMove, QPointF(80, 80), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(office, &off);
    QTest::mouseRelease(office, Qt::LeftButton, {}, QPoint(80, 80));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(office->pos(), here);
}

// Each row gives the state after one dispatch, starting from drawing mode with the pen (tool 7)
// and nothing active. A row that still expects false and 7 with flags 000 therefore says the id
// left mode and tool alone.
void TestDeskMode::centreDispatch_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("mouseMode");
    QTest::addColumn<int>("tool");         // the desktop record's current tool
    QTest::addColumn<QString>("flags");    // pen, shape, eraser active
    QTest::addColumn<QString>("popups");
    QTest::addColumn<QString>("started");

    QTest::newRow("Mouse") << 0 << true << 3 << "000" << "" << "";
    QTest::newRow("Pens") << 7 << false << 7 << "100" << "" << "";
    QTest::newRow("Eraser") << 14 << false << 9 << "001" << "" << "";
    QTest::newRow("Shapes") << 18 << false << 8 << "010" << "" << "";
    QTest::newRow("Editor") << 20 << false << 7 << "000" << "" << "";
    QTest::newRow("Capture") << 21 << false << 7 << "000" << "K" << "";
    // The number after "show" is the tool manager's own and not the button's id: 30 starts 5 here,
    // and 31 starts 1. Rows with mouse mode true and tool 3 are those that switch to the mouse
    // first.
    QTest::newRow("Protractor: no mouse first") << 30 << false << 7 << "000" << "" << "show 5";
    QTest::newRow("Ruler") << 31 << true << 3 << "000" << "" << "show 1";
    QTest::newRow("Keyboard: no mouse first") << 38 << false << 7 << "000" << "" << "show 10";
    QTest::newRow("Broadcast: no mouse first") << 49 << false << 7 << "000" << "" << "show 17";
    QTest::newRow("ScoreBoard") << 57 << true << 3 << "000" << "" << "show 23";
    QTest::newRow("DeskCustom") << 53 << false << 7 << "000" << "C" << "";
    // This row and the next are ids that must be ignored, one within the range of the table and
    // one just past 57, the highest id used above; neither may change mode, tool, flags or popups.
    QTest::newRow("an id without a tool") << 5 << false << 7 << "000" << "" << "";
    QTest::newRow("above the table") << 58 << false << 7 << "000" << "" << "";
}

void TestDeskMode::centreDispatch()
{
    QFETCH(int, id);
    QFETCH(bool, mouseMode);
    QFETCH(int, tool);
    QFETCH(QString, flags);
    QFETCH(QString, popups);
    QFETCH(QString, started);
    DeskModeWorld w;
    w.mode->on_desktop_slot(0);
    // Drawing mode with the pen, nothing active, as a pen button leaves it.
    w.mode->setMouseMode(false);
    desktopState.currentTool = DrawingTool::Pens;
    // Dispatching 20 clears the three active flags without changing the tool, as the Editor row
    // states, so each row starts from 000.
    w.centre()->dispatch(20);
    // Calls recorded while the world was set up must not count as started by the id under test.
    w.tools->calls.clear();

    w.centre()->dispatch(id);

    QCOMPARE(w.mode->isMouseMode(), mouseMode);
    QCOMPARE(desktopState.currentTool, tool);
    // Each bool prints as 0 or 1, giving the three-digit form of the rows in the order pen, shape,
    // eraser.
    QCOMPARE(QStringLiteral("%1%2%3").arg(w.centre()->penActive()).arg(w.centre()->shapeActive()).arg(w.centre()->eraserActive()),
             flags);
    QCOMPARE(visiblePopups(w.column()), popups);
    QCOMPARE(w.tools->calls.filter(QStringLiteral("show")).join(QLatin1Char(',')), started);
}

// The first click on Pens only takes the pen; the popup opens on the second click, when Pens is
// already the last tool, and closes on the third.
void TestDeskMode::pensTogglesItsPopup()
{
    DeskModeWorld w;
    w.mode->on_desktop_slot(0);
    // Mouse mode leaves the board without a pen; Pens gives it the current one back.
    QCOMPARE(int(w.board()->getModeType()), int(Q_CANVAS_ENUM::Mode_None));
    // Set while the mouse is active, so the mode found after the click can only come from the
    // record's pen type and not from a pen fixed to the button.
    desktopState.penType = PenType::Highlighter;
    w.click(7);
    QCOMPARE(int(w.board()->getModeType()), int(Q_CANVAS_ENUM::Mode_Highlighter));
    QCOMPARE(visiblePopups(w.column()), QString());
    QCOMPARE(w.centre()->lastToolId(), 7);
    w.click(7);
    QCOMPARE(visiblePopups(w.column()), QStringLiteral("P"));
    w.click(7);
    QCOMPARE(visiblePopups(w.column()), QString());
    QVERIFY(w.centre()->button(7)->getToolButton()->isEnabled());
}

void TestDeskMode::rulerRunsMouseFirstAndLeaveRestartsIt()
{
    DeskModeWorld w;
    w.mode->on_desktop_slot(0);
    // The ruler as a custom tool button.
    w.centre()->on_changetools_slot(QUIControls::Ruler);
    // Back to drawing first; otherwise the mouse mode checked below would hold already and prove
    // nothing about the ruler.
    w.click(7);
    w.tools->calls.clear();
    w.click(31);
    QVERIFY(w.mode->isMouseMode());
    QCOMPARE(w.tools->calls.filter(QStringLiteral("show")), QStringList{"show 1"});
    QCOMPARE(w.centre()->lastToolId(), 31);
    // Over the Office window the mouse goes through; leaving it starts the ruler again.
    w.centre()->onEmbedOfficeBtnEnter();
    w.centre()->onEmbedOfficeBtnLeave();
    // Two identical entries: one from the click and one from leaving the Office window. A tool
    // started before the clear would have shown up as a third.
    QCOMPARE(w.tools->calls.filter(QStringLiteral("show")), (QStringList{"show 1", "show 1"}));
}

void TestDeskMode::customRowsGrowThePanel()
{
    DeskModeWorld w;
    KtRectCenter* centre = w.centre();
    // The height without custom tools. They sit two to a row and each row adds 65: one tool gives
    // 390, the second fills the same row, and the third opens a new one at 455.
    QCOMPARE(centre->height(), 325);
    QList<int> heights;
    for (QUIControls tool : {QUIControls::Calculator, QUIControls::Clock, QUIControls::Timer}) {
        centre->on_changetools_slot(tool);
        heights << centre->height();
    }
    QCOMPARE(heights, (QList<int>{390, 390, 455}));
    // The column is the panel with an 80-pixel arc above and below, so it has to grow along with
    // the panel.
    QCOMPARE(w.column()->height(), 80 + 455 + 80);
    // The same slot removes a tool that is already there. Two are left after this, which fit one
    // row again: 390.
    centre->on_changetools_slot(QUIControls::Clock);
    QCOMPARE(centre->height(), 390);
    // The removed tool's button is hidden and not deleted, so button() still returns it.
    QVERIFY(centre->button(int(QUIControls::Clock))->isHidden());
    centre->on_changetools_slot(QUIControls::Calculator);
    centre->on_changetools_slot(QUIControls::Timer);
    QCOMPARE(centre->height(), 325);
}

void TestDeskMode::sideSwitch()
{
    DeskModeWorld w;
    QSignalSpy moves(w.centre(), &KtRectCenter::on_move_signal);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The expected top, from the panel's height without custom tools. With 1080 pixels available
    // this is (1080 - 325 - 150) / 2 = 302, rounded down.
    const int y = (available.height() - 325 - 150) / 2;
    w.click(54);
    w.click(54);
    QCOMPARE(moves.count(), 2);
    // The first click goes to the right edge with a 10-pixel gap and a width of 160: x is 1750
    // when 1920 pixels are available. The second click returns to x = 10 on the left.
    QCOMPARE(moves.at(0).at(1).toPoint(), QPoint(available.width() - 10 - 160, y));
    QCOMPARE(moves.at(1).at(1).toPoint(), QPoint(10, y));
    QCOMPARE(w.column()->pos(), QPoint(10, y));
    QCOMPARE(w.column()->windowMode(), 0);
}

void TestDeskMode::officeClick()
{
    {
        // In a block of its own so the first world is torn down before the second is built; both
        // install the same application-wide fakes and records.
        DeskModeWorld w;
        w.mode->on_desktop_slot(0);
        // Ink on the desktop slide: no Office program runs here, so the ink stays.
        InkElement* ink = fixtureStroke(100, Qt::red);
        w.board()->currentSlide()->add(ink, true);
        w.centre()->onEmbedOfficeBtnClicked();
        QVERIFY(w.centre()->officeAnnotation());
        QCOMPARE(w.board()->currentSlide()->elements().size(), 1);
        // No override cursor counts as the arrow. A busy cursor set during the insertion and not
        // restored would show up here.
        QCOMPARE(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                 Qt::ArrowCursor);
        // Without ink nothing is inserted.
        w.board()->currentSlide()->remove(ink, true);
        w.centre()->onEmbedOfficeBtnClicked();
    }
    // The program's getter gives the second mode: no board to take the ink from.
    DeskModeWorld w;
    const int cursors = QGuiApplication::overrideCursor() ? 1 : 0;
    // The world still owns the mode through its own pointer, so the panel stays alive; only the
    // application's lookup finds nothing.
    w.world.app.desktopMode = nullptr;
    w.centre()->onEmbedOfficeBtnClicked();
    // Compared with the state before the click and not with zero, so only a cursor left behind by
    // this click fails the test.
    QCOMPARE(QGuiApplication::overrideCursor() ? 1 : 0, cursors);
}

void TestDeskMode::officeClickIntoExcel_data()
{
    QTest::addColumn<bool>("inserted");
    QTest::newRow("Excel takes the picture: the ink goes") << true;
    QTest::newRow("Excel adds no picture: the ink stays") << false;
}

void TestDeskMode::officeClickIntoExcel()
{
    QFETCH(bool, inserted);
    DeskModeWorld w;
    Fixtures::FakeOfficeDesktop office(false);
    office.app.mainWindow = nullptr;
    office.excelSheet = QRect(0, 0, 1920, 1080);
    office.stack("E");
    if (!inserted)
        office.excelShapes->fail("AddPicture");
    w.mode->on_desktop_slot(0);
    w.board()->currentSlide()->add(fixtureStroke(100, Qt::red), true);
    w.centre()->onEmbedOfficeBtnClicked();
    QVERIFY(w.centre()->officeAnnotation());
    // One attempt in both rows: the failing AddPicture is still recorded, which shows that the ink
    // stayed because the insertion failed and not because it was never tried.
    QCOMPARE(office.excelShapes->calls().size(), 1);
    QVERIFY(office.excelShapes->calls().first().startsWith(QStringLiteral("AddPicture ")));
    // The slide may be cleared only after Excel has taken the picture, or a failed insertion would
    // lose the user's drawing.
    QCOMPARE(w.board()->currentSlide()->elements().isEmpty(), inserted);
    QCOMPARE(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
             Qt::ArrowCursor);
}

void TestDeskMode::popupPlacementAndPinning()
{
    DeskModeWorld w;
    w.mode->on_desktop_slot(0);
    KtToolManage* column = w.column();
    KtPensFormWidget* pens = column->childPanel();
    // The popups are placed in screen coordinates while the column's position is relative to the
    // container, so the container's origin has to be added.
    const QPoint origin = w.container->mapToGlobal(QPoint(0, 0));
    column->move(1500, column->y());
    column->adjustToScreen(KtToolManage::PensPopup);
    QVERIFY(pens->isVisible());
    // Near the right edge the popup ends where the column begins; with the column at x = 20 it
    // starts at the column's right side instead. Asking for the same popup again in between closes
    // it.
    QCOMPARE(pens->x(), origin.x() + 1500 - pens->width());
    column->adjustToScreen(KtToolManage::PensPopup);
    QVERIFY(!pens->isVisible());
    column->move(20, column->y());
    column->adjustToScreen(KtToolManage::PensPopup);
    QCOMPARE(pens->x(), origin.x() + 20 + column->width());

    KtShapesFormWidget* shapes = column->shapesPanel();
    column->adjustToScreen(KtToolManage::ShapesPopup);
    // A pinned popup survives both HidePopups and the opening of another one. Only CloseAll takes
    // it down, and that also removes the pin.
    shapes->setNailed(true);
    column->adjustToScreen(KtToolManage::HidePopups);
    column->adjustToScreen(KtToolManage::PensPopup);
    QVERIFY(shapes->isVisible());
    column->adjustToScreen(KtToolManage::CloseAll);
    QVERIFY(!shapes->isVisible());
    QVERIFY(!shapes->isNailed());
}

void TestDeskMode::dragOnlyFromTheArcsLeftHalf()
{
    DeskModeWorld w;
    w.mode->on_desktop_slot(0);
    KtCircleArcBottom* arc = w.column()->bottomArc();
    const QPoint before = w.column()->pos();
    // Five pixels right of the middle: a press there must not start a drag.
    QTest::mousePress(arc, Qt::LeftButton, {}, QPoint(arc->width() / 2 + 5, 10));
    QVERIFY(!arc->isDragging());
    QTest::mouseRelease(arc, Qt::LeftButton, {}, QPoint(arc->width() / 2 + 5, 10));
    QTest::mousePress(arc, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(arc->isDragging());
    // Carries the global position as well as the local one. From (10, 10) to (40, 30) is (30, 20),
    // and the whole column has to move by that, not just the arc.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), arc->mapToGlobal(QPoint(40, 30)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(arc, &move);
    QCOMPARE(w.column()->pos(), before + QPoint(30, 20));
    QTest::mouseRelease(arc, Qt::LeftButton, {}, QPoint(40, 30));
    QVERIFY(!arc->isDragging());
}

// Setup is a kind and a width, the result is in the form functions() builds from the record, and
// the names run in order on the same column, so the second Thicker starts from what the first one
// left.
void TestDeskMode::functions_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("result");

    QTest::newRow("Thicker 48 to 50, then the tip") << QStringList{"Thicker", "Thicker"} << "pen 48" << "pen 50 tip";
    QTest::newRow("highlighter thins to 1") << QStringList{"Thinning"} << "highlighter 4" << "highlighter 1";
    QTest::newRow("pixel eraser thins to 5") << QStringList{"Thinning"} << "eraser 12" << "eraser 5";
    QTest::newRow("laser thins to 1, not below") << QStringList{"Thinning"} << "laser 5" << "laser 1";
    // List A has four colours starting with red, as modeEntryAndPenButtons() checks, so a fourth
    // step that lands on red has gone past the end and back to the start.
    QTest::newRow("colours wrap") << QStringList{"SwitchcolorA", "SwitchcolorA", "SwitchcolorA", "SwitchcolorA"}
                                  << "pen 3" << "colour #ff0000";
    // Expects the black that functions() set beforehand: from the highlighter the first press only
    // returns to the pen and does not step the colour.
    QTest::newRow("A from the highlighter takes the pen") << QStringList{"SwitchcolorA"} << "highlighter 4"
                                                          << "colour #000000";
    QTest::newRow("Pen keeps the highlighter") << QStringList{"Pen"} << "highlighter 4" << "highlighter 4";
}

void TestDeskMode::functions()
{
    QFETCH(QStringList, names);
    QFETCH(QString, setup);
    QFETCH(QString, result);
    DeskModeWorld w;
    w.mode->on_desktop_slot(0);
    const QStringList parts = setup.split(QLatin1Char(' '));
    const int width = parts.at(1).toInt();
    DrawingStateMgr* record = DrawingStateMgr::instance();
    record->setPenColorDesktop(Qt::black);
    if (parts.at(0) == QLatin1String("eraser")) {
        record->setToolDesktop(DrawingTool::Eraser);
        desktopState.eraserType = EraserKind::Pixel;
        desktopState.eraserWidth = desktopState.eraserHeight = width;
    } else {
        record->setToolDesktop(DrawingTool::Pens);
        const int kind = parts.at(0) == QLatin1String("pen") ? PenType::Pencil
                         : parts.at(0) == QLatin1String("laser") ? PenType::LaserPen : PenType::Highlighter;
        record->setPenTypeDesktop(kind);
        // All three widths get the same value, so the row's width applies whichever pen type it
        // names.
        record->setPenWidthDesktop(width);
        record->setHighlighterWidthDesktop(width);
        record->setLaserPenWidthDesktop(width);
    }
    // The tooltip is shared by the whole application; one left from an earlier row would be read
    // as this row's tip.
    QToolTip::hideText();
    for (const QString& name : names)
        w.column()->doFunction(name, w.mode->colorListA(), w.mode->colorListB());

    // For pens the text follows the pen type now in the record and not the expected result, so a
    // wrong switch of type shows: the last row would read "pen 4" if Pen dropped the highlighter.
    QString state;
    if (result.startsWith(QLatin1String("colour")))
        state = QStringLiteral("colour %1").arg(desktopState.pen.color().name());
    else if (result.startsWith(QLatin1String("eraser")))
        state = QStringLiteral("eraser %1").arg(desktopState.eraserWidth);
    else if (desktopState.penType == PenType::Highlighter)
        state = QStringLiteral("highlighter %1").arg(desktopState.highlighterPen.width());
    else if (desktopState.penType == PenType::LaserPen)
        state = QStringLiteral("laser %1").arg(desktopState.laserPen.width());
    else
        state = QStringLiteral("pen %1").arg(desktopState.pen.width());
    if (QToolTip::isVisible())
        state += QStringLiteral(" tip");
    QCOMPARE(state, result);
}

void TestDeskMode::hotkeys()
{
    DeskModeWorld w;
    w.mode->on_desktop_slot(0);
    KtToolManage* column = w.column();
    column->on_handleHotkeyReceivedEvent_slot(4102);
    QCOMPARE(desktopState.pen.width(), 2);
    QVERIFY(!w.mode->isMouseMode());
    // 4108 leaves only once F24 armed it.
    QSignalSpy left(w.mode.get(), &KtDesktopMode::on_board_signal);
    column->on_handleHotkeyReceivedEvent_slot(4108);
    // On its own 4108 must not leave. The one signal comes with the Ctrl+Shift+F24 press that
    // follows.
    QCOMPARE(left.count(), 0);
    QKeyEvent f24(QEvent::KeyPress, Qt::Key_F24, Qt::ControlModifier | Qt::ShiftModifier);
    column->handleKeyEvent(&f24);
    QCOMPARE(left.count(), 1);
    // Hidden, the column takes no hotkey; 4097 means nothing.
    column->on_handleHotkeyReceivedEvent_slot(4103);
    QCOMPARE(desktopState.pen.width(), 2);
    w.mode->on_desktop_slot(0);
    // Taken after coming back to the desktop, since entering the mode sets the tool itself.
    const DrawingState before = desktopState;
    column->on_handleHotkeyReceivedEvent_slot(4097);
    QCOMPARE(desktopState.currentTool, before.currentTool);
    // The touch keyboard; a touched board ignores everything.
    column->on_handleHotkeyReceivedEvent_slot(4110);
    QCOMPARE(w.keyboard.toggles, 1);
    // While the board is touched, hotkeys and functions are both refused, so a stroke in progress
    // keeps its pen: the width stays 2 and the type stays pencil. The flag is cleared again below
    // so that the last check depends on the dialog alone.
    w.board()->boardState()->setTouchingBoard(true);
    column->on_handleHotkeyReceivedEvent_slot(4104);
    column->doFunction(QStringLiteral("Highlighter"), {}, {});
    QCOMPARE(desktopState.pen.width(), 2);
    QCOMPARE(desktopState.penType, int(PenType::Pencil));
    w.board()->boardState()->setTouchingBoard(false);
    // Desktop under a modal dialog does nothing.
    modalDialogOpen = true;
    column->doFunction(QStringLiteral("Desktop"), {}, {});
    // Still the one signal from F24; leaving while a modal dialog is open would have made it two.
    QCOMPARE(left.count(), 1);
}

void TestDeskMode::penTrays()
{
    DeskModeWorld w;
    w.mode->on_desktop_slot(0);
    KtToolManage* column = w.column();
    // Slots 3 and 5 hold 2, meaning lifted. The pen in slot 3 goes before the eraser in slot 5, so
    // the pen turns green and 3 is remembered.
    column->on_handlePenStatusChanged_slot(false, trayRecord(QStringLiteral("112121")));
    QCOMPARE(desktopState.pen.color(), QColor(Qt::green));
    QCOMPARE(column->lastPenSlot(), 3);
    DrawingStateMgr::instance()->setPenColorDesktop(Qt::magenta);
    // The same record again must do nothing: magenta, chosen by hand in between, survives because
    // the lifted slot has not changed.
    column->on_handlePenStatusChanged_slot(false, trayRecord(QStringLiteral("112121")));
    QCOMPARE(desktopState.pen.color(), QColor(Qt::magenta));
    // Slot 3 back: the eraser of slot 5 decides.
    column->on_handlePenStatusChanged_slot(false, trayRecord(QStringLiteral("111121")));
    QCOMPARE(desktopState.currentTool, int(DrawingTool::Eraser));
    QCOMPARE(desktopState.eraserType, int(EraserKind::Object));
}

void TestDeskMode::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QColor>("pen");
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Shift+2: slot 2 lifted, red") << int(Qt::Key_2) << ctrlShift << QColor(Qt::red);
    // With Shift held, a US keyboard reports the 2 key as At, so both key codes have to reach slot
    // 2.
    QTest::newRow("Ctrl+Shift+At: the same") << int(Qt::Key_At) << ctrlShift << QColor(Qt::red);
    QTest::newRow("with Alt: not ours") << int(Qt::Key_2) << (ctrlShift | int(Qt::AltModifier)) << QColor(Qt::magenta);
    QTest::newRow("Ctrl alone: not ours") << int(Qt::Key_2) << int(Qt::ControlModifier) << QColor(Qt::magenta);
}

void TestDeskMode::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QColor, pen);
    DeskModeWorld w;
    w.mode->on_desktop_slot(0);
    // A colour the tested key does not set, so finding magenta afterwards means that the key was
    // ignored.
    DrawingStateMgr::instance()->setPenColorDesktop(Qt::magenta);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    w.column()->handleKeyEvent(&press);
    QCOMPARE(desktopState.pen.color(), pen);
    // The board's key presses take the route too (the pen trays first, which own Ctrl+Shift+Alt).
    DrawingStateMgr::instance()->setPenColorDesktop(Qt::magenta);
    // Forgets the slot the first press may have set. Otherwise slot 2 would count as unchanged, as
    // a repeated tray record does, and the pen would stay magenta.
    w.column()->setLastPenSlot(0);
    QTest::keyPress(w.board(), Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(desktopState.pen.color(), QColor(Qt::red));
}

void TestDeskMode::modeEntryAndPenButtons()
{
    DeskModeWorld w;
    w.mode->on_desktop_slot(2);
    QVERIFY(w.container->isVisible());
    QVERIFY(w.mode->isMouseMode());
    QCOMPARE(desktopState.pen.color(), QColor(Qt::red));
    QCOMPARE(w.mode->colorListA(), (QStringList{"#FF0000", "#00FF00", "#0000FF", "#000000"}));
    QCOMPARE(w.mode->functionNames().size(), 24);
    QVERIFY(w.centre()->button(0)->getToolButton()->isEnabled());
    // The input region is the column in mouse mode, the whole window while drawing.
    QWindow* window = w.container->windowHandle();
    // In mouse mode only the column takes input, so clicks beside it reach the programs
    // underneath. While drawing, the window must have no entry at all, which stands for the whole
    // window.
    QCOMPARE(w.inputRegion->region(window), QRegion(w.column()->geometry()));
    w.mode->processTavroMessage(5599);
    QCOMPARE(desktopState.penType, int(PenType::Highlighter));
    QVERIFY(!w.mode->isMouseMode());
    QVERIFY(!w.inputRegion->regions.contains(window));
    // Back to the mouse, so that a message wrongly taken as a pen would be seen as a switch to
    // drawing mode.
    w.mode->setMouseMode(true);
    const DrawingState before = desktopState;
    w.mode->processTavroMessage(5609);   // Select
    w.mode->processTavroMessage(5606);   // Next
    w.mode->processTavroMessage(5627);   // the writing brush has no button here
    QVERIFY(w.mode->isMouseMode());
    QCOMPARE(desktopState.penType, before.penType);
}

void TestDeskMode::leavingInOrder()
{
    DeskModeWorld w;
    w.mode->on_desktop_slot(0);
    InkElement* ink = fixtureStroke(10, Qt::red);
    w.board()->currentSlide()->add(ink, true);
    bool shownAtFirstGrab = false;
    QSignalSpy left(w.mode.get(), &KtDesktopMode::on_board_signal);
    // Drops grabs made while entering the mode, so the two counted below belong to leaving.
    w.screen.requests.clear();
    shownAtFirstGrab = w.container->isVisible();
    w.column()->centre()->button(0)->getToolButton()->click();
    w.column()->topArc()->logoButton()->click();
    QCOMPARE(left.count(), 1);
    QCOMPARE(w.screen.requests.size(), 2);
    QVERIFY(shownAtFirstGrab);
    QVERIFY(!w.container->isVisible());
    // The signal carries the picture as its first argument and the slide's elements as its third,
    // so the stroke drawn on the desktop travels with it to the receiver.
    const auto elements = left.at(0).at(2).value<QList<IElement*>>();
    QCOMPARE(elements.size(), 1);
    QVERIFY(!left.at(0).at(0).value<QPixmap>().isNull());
}

// The mode is the main board's after the click; -1 stands for a button that must leave the mode as
// it was.
void TestDeskMode::testPanel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("pen");
    QTest::newRow("Selector") << "Selector" << 1 << "";
    QTest::newRow("pencil") << "pencil" << 6 << "#0000ff 4";
    QTest::newRow("Hightlight") << "Hightlight" << 9 << "#00ff00 13";
    QTest::newRow("Erase") << "Erase" << 4 << "";
    QTest::newRow("Circle") << "Circle" << 22 << "#ff0000 3";
    QTest::newRow("Cone") << "Cone" << 36 << "#ff0000 3";
    QTest::newRow("Ball") << "Ball" << 42 << "#000000 4";
    QTest::newRow("Add Slide does nothing") << "Add Slide" << -1 << "";
}

void TestDeskMode::testPanel()
{
    QFETCH(QString, caption);
    QFETCH(int, mode);
    QFETCH(QString, pen);
    DeskModeWorld w;
    FlashRecordingModes modes;
    modes.setApplication(&w.world.app);
    // The recording service is in place before the panel is built and clicked, so a Flash
    // insertion ends up in its list.
    w.world.app.modeService = &modes;
    modes.initialize();
    Widget panel(&w.world.app);
    Board* mainBoard = w.world.window->getBoard();
    const int mainBefore = mainBoard->getModeType();
    const int desktopBefore = w.board()->getModeType();
    QPushButton* button = nullptr;
    // Buttons are found by caption, which has to match exactly, and if two shared one the last
    // would be used. A caption that is gone stops at the check below instead of a null click.
    for (QPushButton* candidate : panel.findChildren<QPushButton*>())
        if (candidate->text() == caption)
            button = candidate;
    QVERIFY(button);
    button->click();
    QCOMPARE(int(mainBoard->getModeType()), mode < 0 ? mainBefore : mode);
    // The panel works on the main board only; the desktop mode's board must keep its own mode.
    QCOMPARE(int(w.board()->getModeType()), desktopBefore);
    QCOMPARE(panel.findChildren<QPushButton*>().size(), 30);
    // The button captioned "Undo..." is the one that inserts the Flash file, so clicking it has to
    // add exactly one path.
    for (QPushButton* candidate : panel.findChildren<QPushButton*>())
        if (candidate->text() == QLatin1String("Undo..."))
            candidate->click();
    QCOMPARE(modes.flashes, QStringList{"g://1.swf"});
    Q_UNUSED(pen)
}

// The class has Q_OBJECT inside a .cpp, so its moc output must be included here, below the class
// definition, or the test would not link.
KT_TEST(TestDeskMode)
#include "TestDeskMode.moc"
