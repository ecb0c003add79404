// The pen-button commands of the main window: the number-to-function table, what the main
// functions do to the board record, the centre toolbar's mark and the board, the width and colour
// steps, the colour lists read from Option.ini, and when a command is dropped or handed to
// desktop mode.
#include "testsupport/MainWindowFixtures.h"

#include "pen/DrawingStateMgr.h"
#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "core/SettingsFiles.h"
#include "pen/TavroCommands.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "toolbar/KtToolWidgetCenter.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {

// Also the default when a marked button's text has no entry in the id map, so such a button looks
// the same as no mark at all.
constexpr int kNoMark = -1;
// Used in the boardMode column only: mainCommands then skips the comparison with the board's mode.
constexpr int kNotChecked = -100;

// Desktop mode that notes the pen-button numbers it is handed.
class RecordingDesktopMode : public KtDesktopMode_Two
{
public:
    using KtDesktopMode_Two::KtDesktopMode_Two;
    // The base class is not called, so a number is only recorded, in the order of arrival, and no
    // desktop command runs.
    void processTavroSignals(int messageNo) override { numbers.append(messageNo); }
    QList<int> numbers;
};

// The main window shown and started, the board record in a known state (and put back
// afterwards), Option.ini written with optionIni before the window reads it.
struct PenCommandWorld
{
    // The default argument is a null array, which means no Option.ini is written. An array that is
    // empty but not null would still write a file.
    explicit PenCommandWorld(const QByteArray& optionIni = {})
    {
        // This has to come before world.start(), because the window reads the file while it
        // starts.
        if (!optionIni.isNull())
            writeOptionIni(optionIni);
        world.start();
        world.showAt(QRect(0, 0, 1920, 1080));
        window = world.window.get();
        // Done after the start so that nothing the startup put into the shared record leaks into
        // the test. The steps below then set the few values the tests rely on.
        DrawingStateMgr::instance()->normal() = DrawingState();
        // Needs the window pointer set above, since setTool also changes the centre toolbar.
        setTool(7, 0);
        DrawingStateMgr::instance()->normal().eraserWidth = DrawingStateMgr::instance()->normal().eraserHeight = 30;
        // The tooltip belongs to the whole application, so one left by an earlier row could be
        // taken for a limit message by widthStep.
        QToolTip::hideText();
    }

    // The board record's tool and pen type, and the centre toolbar's mark on the Editor button,
    // which no pen command marks.
    void setTool(int tool, int penType, int eraserType = 0)
    {
        DrawingStateMgr::instance()->normal().currentTool = tool;
        DrawingStateMgr::instance()->normal().penType = penType;
        DrawingStateMgr::instance()->normal().eraserType = eraserType;
        // With the mark parked on Editor, a changed mark must come from the command under test.
        // The Hand row and dropped rely on this by expecting Editor to be marked still.
        window->getToolWidgetCenter()->selectModeTool(static_cast<int>(QUIControls::Editor), false);
    }

    // The tool id of the centre toolbar's marked button; kNoMark when none is marked.
    int markedTool()
    {
        // The buttons carry no id that is read here; each is found through its whatsThis text,
        // which is the key of this map.
        const QMap<QString, int> ids = world.app.getButtonIds();
        // The first selected button in child order decides. If two were marked at once, the second
        // would go unnoticed.
        for (KtSvgTextButtonWidget* button : window->getToolWidgetCenter()->findChildren<KtSvgTextButtonWidget*>())
            if (button->getToolButton()->isSelectedState())
                return ids.value(button->whatsThis(), kNoMark);
        return kNoMark;
    }

    // A failing QVERIFY leaves only this helper. The failure is recorded, but the calling test
    // function continues.
    void openPensPopup()
    {
        window->showSecondWidget(MainWindow::PopupPens, false);
        QVERIFY(window->getPensFormWidget()->isVisible());
    }

    // Adds pages until there are count, then shows the page at index.
    void makePages(int count, int index)
    {
        KtPageNavigationWidget* navigator = window->getPageNavigationWidget();
        // Pages are only added, never removed, so a window that already has more than count pages
        // keeps them. The loop relies on addPage raising the page count each time.
        while (navigator->pageCount() < count)
            navigator->addPage(TYPE_PAGE::WHITE_PAGE);
        navigator->setCurrentPage(index);
    }

    // True when the window could be put into page play (it needs the page-play step).
    bool enterPagePlay()
    {
        // The slot reports nothing here, so the window's own state is asked afterwards. pagePlay
        // skips its row when this gives false.
        window->on_pageplay_slot({}, {});
        return window->isPagePlayActive();
    }

    // Members are initialised in the order of declaration, so this copy is taken before world is
    // built and before the constructor body resets the record. Moving it below world could save
    // values the test setup has already changed.
    const DrawingState savedRecord = DrawingStateMgr::instance()->normal();
    const bool savedModal = modalDialogOpen;
    MainWindowWorld world;
    // A plain pointer into world, which owns the window, so it is valid only as long as world is.
    FixtureMainWindow* window = nullptr;

    // Runs as well when a failed QCOMPARE returns early from the test, because the world lives on
    // the test's stack. The body runs before the members are destroyed, so the window still exists
    // while the record is put back.
    ~PenCommandWorld()
    {
        DrawingStateMgr::instance()->normal() = savedRecord;
        modalDialogOpen = savedModal;
    }
};

// Looks a function up by its exact, case-sensitive name and gives its number. An unknown name
// gives 0, which commandMap checks to be no function, so a mistyped name in a test sends a number
// without a command.
int number(const char* name)
{
    for (const Platform::BoardLink::BoardFunction& function : Platform::BoardLink::kBoardFunctions)
        if (qstrcmp(function.name, name) == 0)
            return function.number;
    return 0;
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot ending in _data
// first to fill the rows of its namesake. Each test function, and so each row, builds its own
// PenCommandWorld, so rows do not depend on each other.
class TestPenCommands : public QObject
{
    Q_OBJECT

private slots:
    void commandMap_data();
    void commandMap();
    void mainCommands_data();
    void mainCommands();
    void pagesAndUndo();
    void desktopCommand();
    void widthStep_data();
    void widthStep();
    void colorLists_data();
    void colorLists();
    void colorStep();
    void colorStepLeavesOtherPensToThePen();
    void dropped_data();
    void dropped();
    void pagePlay_data();
    void pagePlay();
    void hiddenWindowHandsOverToDesktopMode();
};

void TestPenCommands::commandMap_data()
{
    // The column names and types must match the QFETCH lines of the test exactly; a mismatch stops
    // the run instead of converting the value.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    // The numbers run without a gap from 5598 to 5621, which makes 24, and 5627 is the 25th. The
    // rows after the comment below probe both edges of that range, the gap before 5627 and zero.
    const QList<QPair<int, const char*>> rows = {
        {5598, "Pen"},          {5599, "Highlighter"},  {5600, "Texture"},      {5601, "Handwrite"},
        {5602, "Pixel"},        {5603, "ClearObject"},  {5604, "ClearPage"},    {5605, "Previous"},
        {5606, "Next"},         {5607, "Undo"},         {5608, "Redo"},         {5609, "Select"},
        {5610, "Hand"},         {5611, "Scroll"},       {5612, "Desktop"},      {5613, "ScreenCapture"},
        {5614, "NewSlide"},     {5615, "DeletePage"},   {5616, "Thicker"},      {5617, "Thinning"},
        {5618, "SwitchcolorA"}, {5619, "SwitchcolorB"}, {5620, "EnterPlayMode"}, {5621, "ExitPlayMode"},
        {5627, "WritingBrush"},
        // Hotkey ids and numbers the device server never sends are no functions.
        {5622, ""}, {5626, ""}, {5597, ""}, {5628, ""}, {0, ""}};
    // The number itself becomes the row's tag, so a failure names the command directly.
    for (const auto& row : rows)
        QTest::addRow("%d", row.first) << row.first << QString::fromLatin1(row.second);
}

void TestPenCommands::commandMap()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    PenCommandWorld w;
    // The rows look only at the numbers they list; the size catches an additional entry under some
    // other number.
    QCOMPARE(w.window->tavroCommandMap().size(), 25);
    QCOMPARE(w.window->tavroCommandMap().value(number), name);
}

// Each row reads as command, record before, record after, then toolbar mark, board mode and click.
// The record's tool numbers and the toolbar's ids are different sets: the eraser is 9 in the
// record but 14 as a mark.
void TestPenCommands::mainCommands_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("tool");       // the board record before
    QTest::addColumn<int>("penType");
    QTest::addColumn<int>("newTool");    // the board record after
    QTest::addColumn<int>("newPenType");
    QTest::addColumn<int>("newEraserType");
    QTest::addColumn<int>("mark");       // the centre toolbar's marked tool after
    QTest::addColumn<int>("boardMode");  // kNotChecked: the pens popup's own business
    QTest::addColumn<bool>("clicked");   // btnClicked emitted

    // The enum value is cast once because the mark column holds plain ints.
    const int editor = static_cast<int>(QUIControls::Editor);
    using namespace Q_CANVAS_ENUM;
    // Coming from another tool, Pen resets the pen type: the record goes from tool 9 with type 1
    // to tool 7 with type 0.
    QTest::newRow("Pen from the eraser") << 5598 << 9 << 1 << 7 << 0 << 0 << 7 << int(Mode_Pencil) << false;
    // Compare the row above: with the pens tool already in use, Pen keeps the kind of pen, so type
    // 1 stays 1.
    QTest::newRow("Pen while the highlighter is in use") << 5598 << 7 << 1 << 7 << 1 << 0 << 7 << kNotChecked << false;
    QTest::newRow("Highlighter") << 5599 << 9 << 0 << 7 << 1 << 0 << 7 << int(Mode_Highlighter) << false;
    QTest::newRow("Texture") << 5600 << 9 << 0 << 7 << 2 << 0 << 7 << kNotChecked << false;
    QTest::newRow("Handwrite") << 5601 << 9 << 0 << 7 << 4 << 0 << 7 << kNotChecked << false;
    QTest::newRow("WritingBrush") << 5627 << 9 << 0 << 7 << 5 << 0 << 7 << int(Mode_WritingBrush) << false;
    // The two eraser commands share tool 9 and mark 14; only the eraser type, 0 here and 1 for
    // ClearObject, and the board mode tell them apart.
    QTest::newRow("Pixel") << 5602 << 7 << 0 << 9 << 0 << 0 << 14 << int(Mode_PixelEraser) << false;
    QTest::newRow("ClearObject") << 5603 << 7 << 0 << 9 << 0 << 1 << 14 << int(Mode_ObjectEraser) << false;
    // The record keeps the pen type; the pens tool comes back with it.
    QTest::newRow("ClearPage") << 5604 << 9 << 1 << 7 << 1 << 0 << 7 << int(Mode_Highlighter) << true;
    // Select and Hand leave the record's tool as it was.
    QTest::newRow("Select") << 5609 << 7 << 1 << 7 << 1 << 0 << 6 << int(Mode_Select) << false;
    // Nothing in the record changes, and the mark is still the Editor button that setTool chose.
    QTest::newRow("Hand") << 5610 << 9 << 0 << 9 << 0 << 0 << editor << kNotChecked << false;
    // Unlike Select and Hand, Scroll does write to the record: the tool goes from 7 to 0.
    QTest::newRow("Scroll") << 5611 << 7 << 0 << 0 << 0 << 0 << 19 << int(Mode_Roaming) << false;
    // SwitchcolorA with another pen kind in use switches to the pencil.
    QTest::newRow("SwitchcolorA from the highlighter") << 5618 << 7 << 1 << 7 << 0 << 0 << 7 << int(Mode_Pencil) << false;
    // The record already holds pen type 0 here, but tool 9 is in use, so the press brings the
    // pencil back; colorStepLeavesOtherPensToThePen checks that the colour does not step.
    QTest::newRow("SwitchcolorB from the eraser") << 5619 << 9 << 0 << 7 << 0 << 0 << 7 << int(Mode_Pencil) << false;
}

void TestPenCommands::mainCommands()
{
    // QFETCH declares a local variable called number, which hides the lookup function of the same
    // name inside this test.
    QFETCH(int, number);
    QFETCH(int, tool);
    QFETCH(int, penType);
    QFETCH(int, newTool);
    QFETCH(int, newPenType);
    QFETCH(int, newEraserType);
    QFETCH(int, mark);
    QFETCH(int, boardMode);
    QFETCH(bool, clicked);
    PenCommandWorld w;
    // Must come before the command and after the world is built, whose constructor has set tool 7
    // and pen type 0.
    w.setTool(tool, penType);
    // Opened so that the check at the end can see it close; every row expects that.
    w.openPensPopup();
    // Clears the mode after the popup is open, so that a mode found afterwards was set by the
    // command and not by the preparation.
    w.window->getBoard()->setMode(Q_CANVAS_ENUM::Mode_None);
    // Created after the preparation, so clicks emitted while setting up are not counted.
    QSignalSpy buttonClicks(w.window, &MainWindow::btnClicked);

    w.window->on_handleTavroMessageNo_slot(number);

    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, newTool);
    QCOMPARE(DrawingStateMgr::instance()->normal().penType, newPenType);
    QCOMPARE(DrawingStateMgr::instance()->normal().eraserType, newEraserType);
    QCOMPARE(w.markedTool(), mark);
    if (boardMode != kNotChecked)
        QCOMPARE(int(w.window->getBoard()->getModeType()), boardMode);
    QVERIFY(!w.window->getPensFormWidget()->isVisible());
    // Only whether the signal came matters here, not how often.
    QCOMPARE(buttonClicks.count() > 0, clicked);
}

// One continuous sequence: each step starts from the page count and page index the step before has
// left, so the order of the commands cannot be changed freely.
void TestPenCommands::pagesAndUndo()
{
    PenCommandWorld w;
    KtPageNavigationWidget* navigator = w.window->getPageNavigationWidget();
    w.makePages(3, 0);
    w.window->on_handleTavroMessageNo_slot(number("Next"));
    QCOMPARE(navigator->currentPageIndex(), 1);
    w.window->on_handleTavroMessageNo_slot(number("Previous"));
    // The second press happens on the first page: the index goes from 1 to 0 and then stays at 0
    // instead of wrapping to the last page.
    w.window->on_handleTavroMessageNo_slot(number("Previous"));
    QCOMPARE(navigator->currentPageIndex(), 0);

    // A white page after the current one, which Undo takes back and Redo brings again.
    w.window->on_handleTavroMessageNo_slot(number("NewSlide"));
    // Three pages become four, and the new one is shown at index 1, directly after page 0.
    QCOMPARE(navigator->pageCount(), 4);
    QCOMPARE(navigator->currentPageIndex(), 1);
    w.window->on_handleTavroMessageNo_slot(number("Undo"));
    QCOMPARE(navigator->pageCount(), 3);
    w.window->on_handleTavroMessageNo_slot(number("Redo"));
    QCOMPARE(navigator->pageCount(), 4);

    // Page play starts from the page navigator, and its toolbar's Exit button ends it.
    QSignalSpy play(navigator, &KtPageNavigationWidget::pageplaysignal);
    // Redo has just brought the fourth page back, which is why the list checked below has 4 + 1 =
    // 5 entries.
    w.window->on_handleTavroMessageNo_slot(number("EnterPlayMode"));
    QCOMPARE(play.count(), 1);
    // The four pages' ids and the empty entry after the last.
    QCOMPARE(play.at(0).at(1).toStringList().size(), 5);
    w.window->on_handleTavroMessageNo_slot(number("ExitPlayMode"));
    QVERIFY(!w.window->isPagePlayActive());
}

void TestPenCommands::desktopCommand()
{
    // Declared before the world, so it is there when the window starts and is destroyed only after
    // the window has gone.
    RecordingTools tools;
    PenCommandWorld w;
    w.openPensPopup();
    QSignalSpy desktop(w.window, &MainWindow::on_desktop_signal);
    w.window->on_handleTavroMessageNo_slot(number("Desktop"));
    // Exactly one signal: a second one would ask for desktop mode twice.
    QCOMPARE(desktop.count(), 1);
    QVERIFY(!w.window->isVisible());
    QVERIFY(!w.window->getPensFormWidget()->isVisible());
}

// The rows fix these rules: pens and shapes step by 5 within 1 to 50, the laser pen goes up by 5
// but down by 10, and the pixel eraser steps by 10 within 5 to 200. A step that would pass a limit
// stops on it without a tip; the tip appears only when the width is already at the limit.
void TestPenCommands::widthStep_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("penType");   // the eraser kind for tool 9
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("newWidth");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("closes");

    // The tip is compared as a whole, so these texts must match the window's wording exactly.
    const QString max = "Thickness to Maximum";
    const QString min = "Thickness to Minimum";
    QTest::newRow("pen +5") << "Thicker" << 7 << 0 << 20 << 25 << "" << true;
    // 48 + 5 would be 53, so the width stops at 50. There is no tip because the press still
    // changed something.
    QTest::newRow("pen up to 50") << "Thicker" << 7 << 0 << 48 << 50 << "" << true;
    // A value above the range is not treated as being at the limit: it is pulled back to 50 and no
    // tip is shown.
    QTest::newRow("pen set above 50 comes back to 50") << "Thicker" << 7 << 0 << 60 << 50 << "" << true;
    // At the limit nothing changes, yet the popup closes as for a normal step.
    QTest::newRow("pen at 50") << "Thicker" << 7 << 0 << 50 << 50 << max << true;
    QTest::newRow("pen -5") << "Thinning" << 7 << 0 << 20 << 15 << "" << true;
    QTest::newRow("pen down to 1") << "Thinning" << 7 << 0 << 3 << 1 << "" << true;
    QTest::newRow("pen at 1") << "Thinning" << 7 << 0 << 1 << 1 << min << true;
    QTest::newRow("highlighter") << "Thicker" << 7 << 1 << 30 << 35 << "" << true;
    QTest::newRow("highlighter at 50") << "Thicker" << 7 << 1 << 50 << 50 << max << true;
    QTest::newRow("texture pen") << "Thinning" << 7 << 2 << 30 << 25 << "" << true;
    QTest::newRow("laser pen +5") << "Thicker" << 7 << 3 << 30 << 35 << "" << true;
    QTest::newRow("laser pen -10") << "Thinning" << 7 << 3 << 30 << 20 << "" << true;
    // 8 - 10 would be -2, so the result is the lower limit of 1.
    QTest::newRow("laser pen 8 down to 1") << "Thinning" << 7 << 3 << 8 << 1 << "" << true;
    QTest::newRow("laser pen at 1") << "Thinning" << 7 << 3 << 1 << 1 << min << true;
    QTest::newRow("recognition pen") << "Thinning" << 7 << 4 << 12 << 7 << "" << true;
    QTest::newRow("shapes") << "Thicker" << 8 << 0 << 46 << 50 << "" << true;
    QTest::newRow("shapes at 1") << "Thinning" << 8 << 0 << 1 << 1 << min << true;
    QTest::newRow("pixel eraser +10") << "Thicker" << 9 << 0 << 100 << 110 << "" << true;
    QTest::newRow("pixel eraser 195 up to 200") << "Thicker" << 9 << 0 << 195 << 200 << "" << true;
    QTest::newRow("pixel eraser at 200") << "Thicker" << 9 << 0 << 200 << 200 << max << true;
    QTest::newRow("pixel eraser -10") << "Thinning" << 9 << 0 << 100 << 90 << "" << true;
    // 12 - 10 would be 2, below the eraser's own lower limit, so the result is 5 and not 1.
    QTest::newRow("pixel eraser 12 down to 5") << "Thinning" << 9 << 0 << 12 << 5 << "" << true;
    QTest::newRow("pixel eraser at 5") << "Thinning" << 9 << 0 << 5 << 5 << min << true;
    // A size of -1 is not stepped as a number, which would give 9. The results of this row and the
    // next, 40 and 20, both lie one step of 10 from 30.
    QTest::newRow("pixel eraser without a size yet, up") << "Thicker" << 9 << 0 << -1 << 40 << "" << true;
    QTest::newRow("pixel eraser without a size yet, down") << "Thinning" << 9 << 0 << -1 << 20 << "" << true;
    // No width to change: nothing, and the popups stay.
    QTest::newRow("writing brush") << "Thicker" << 7 << 5 << 20 << 20 << "" << false;
    QTest::newRow("object eraser") << "Thicker" << 9 << 1 << 20 << 20 << "" << false;
    // The tool is neither pens, shapes nor eraser. The pen's width stands in for the check: it is
    // set to 20 and must still be 20.
    QTest::newRow("select tool") << "Thinning" << 5 << 0 << 20 << 20 << "" << false;
}

void TestPenCommands::widthStep()
{
    QFETCH(QString, command);
    QFETCH(int, tool);
    QFETCH(int, penType);
    QFETCH(int, width);
    QFETCH(int, newWidth);
    QFETCH(QString, tip);
    QFETCH(bool, closes);
    PenCommandWorld w;
    const bool eraser = tool == 9;
    // The penType column has two meanings: for tool 9 it goes into the eraser type and the pen
    // type is 0, otherwise it is the pen type and the eraser type is 0.
    w.setTool(tool, eraser ? 0 : penType, eraser ? penType : 0);
    // Every width differs, so that only the one of the tool in use can match.
    auto widthOf = [&]() -> int {
        // The tool is asked before the pen type, because the shapes and eraser rows also carry a
        // value in the penType column that must not select a pen.
        if (tool == 8)
            return DrawingStateMgr::instance()->normal().shapePen.width();
        if (eraser)
            return DrawingStateMgr::instance()->normal().eraserWidth;
        switch (penType) {
        case 0: return DrawingStateMgr::instance()->normal().pen.width();
        case 1: return DrawingStateMgr::instance()->normal().highlighterPen.width();
        case 2: return DrawingStateMgr::instance()->normal().textureWidth;
        case 3: return DrawingStateMgr::instance()->normal().laserPen.width();
        case 4: return DrawingStateMgr::instance()->normal().recognitionPen.width();
        default: return DrawingStateMgr::instance()->normal().writingBrushPen.width();
        }
    };
    // These are background values; the switch below then overwrites just the one of the tool in
    // use with the row's width.
    DrawingStateMgr::instance()->normal().pen.setWidth(2);
    DrawingStateMgr::instance()->normal().highlighterPen.setWidth(3);
    DrawingStateMgr::instance()->normal().textureWidth = 4;
    DrawingStateMgr::instance()->normal().laserPen.setWidth(6);
    DrawingStateMgr::instance()->normal().recognitionPen.setWidth(7);
    DrawingStateMgr::instance()->normal().writingBrushPen.setWidth(8);
    DrawingStateMgr::instance()->normal().shapePen.setWidth(9);
    DrawingStateMgr::instance()->normal().eraserWidth = DrawingStateMgr::instance()->normal().eraserHeight = 11;
    // Folds tool and pen type into one selector: -1 for shapes, -2 for either eraser, otherwise
    // the pen type. It has to pick the same field as widthOf, or the test would set one width and
    // read another. Tool 5 ends up at case 0, the pen.
    switch (tool == 8 ? -1 : eraser ? -2 : penType) {
    case -1: DrawingStateMgr::instance()->normal().shapePen.setWidth(width); break;
    case -2: DrawingStateMgr::instance()->normal().eraserWidth = DrawingStateMgr::instance()->normal().eraserHeight = width; break;
    case 0: DrawingStateMgr::instance()->normal().pen.setWidth(width); break;
    case 1: DrawingStateMgr::instance()->normal().highlighterPen.setWidth(width); break;
    case 2: DrawingStateMgr::instance()->normal().textureWidth = width; break;
    case 3: DrawingStateMgr::instance()->normal().laserPen.setWidth(width); break;
    case 4: DrawingStateMgr::instance()->normal().recognitionPen.setWidth(width); break;
    default: DrawingStateMgr::instance()->normal().writingBrushPen.setWidth(width); break;
    }
    // A copy by value, taken after all widths are set, so the later comparisons show only what the
    // command changed.
    const DrawingState before = DrawingStateMgr::instance()->normal();
    w.openPensPopup();

    // Any text other than Thicker sends Thinning, so a mistyped command in a row would run as
    // Thinning.
    w.window->on_handleTavroMessageNo_slot(number(command == "Thicker" ? "Thicker" : "Thinning"));

    QCOMPARE(widthOf(), newWidth);
    // The record keeps width and height apart; a step has to move both so that the eraser stays
    // square.
    if (eraser && penType == 0) {
        QCOMPARE(DrawingStateMgr::instance()->normal().eraserHeight, newWidth);
        // The board erases with the new size unless a limit stopped the step.
        if (tip.isEmpty()) {
            QCOMPARE(w.window->getBoard()->boardState()->pointEraserSize(), QSizeF(newWidth, newWidth));
            QCOMPARE(w.window->getBoard()->getModeType(), Q_CANVAS_ENUM::Mode_PixelEraser);
        }
    }
    // For the pencil the new width must also reach the board's ink, not only the record. A press
    // at the limit is left out, as it changes nothing.
    if (tool == 7 && penType == 0 && tip.isEmpty())
        QCOMPARE(w.window->getBoard()->boardState()->inkThickness(), newWidth);
    // The widths of the other tools stay.
    if (tool != 8)
        QCOMPARE(DrawingStateMgr::instance()->normal().shapePen.width(), before.shapePen.width());
    // The pencil's own rows are left out because there the width is meant to change.
    if (!(tool == 7 && penType == 0))
        QCOMPARE(DrawingStateMgr::instance()->normal().pen.width(), before.pen.width());
    // The object eraser is left out here, but widthOf reads the same eraser width for it, so the
    // first comparison already covers it.
    if (!eraser)
        QCOMPARE(DrawingStateMgr::instance()->normal().eraserWidth, before.eraserWidth);
    // The text is read only while a tip is visible; otherwise an empty string is compared, which
    // is what rows without a tip expect.
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
    // The column says whether the popup closes, so the visible state is negated.
    QCOMPARE(!w.window->getPensFormWidget()->isVisible(), closes);
}

void TestPenCommands::colorLists_data()
{
    QTest::addColumn<QByteArray>("optionIni");   // null: no Option.ini
    QTest::addColumn<QStringList>("listA");
    QTest::addColumn<QStringList>("listB");

    // The built-in list, used for A and B alike, each on its own whenever it has no readable
    // colour.
    const QStringList defaults = {"#FF0000", "#00FF00", "#0000FF", "#000000"};
    // The null array makes PenCommandWorld skip writing the file altogether.
    QTest::newRow("no Option.ini") << QByteArray() << defaults << defaults;
    QTest::newRow("keys missing") << QByteArray("[TavroAFunction]\nOther=1\n") << defaults << defaults;
    // Names are separated by plus signs and kept as written: white stays white and is not turned
    // into a hex value.
    QTest::newRow("own lists") << QByteArray("[TavroAFunction]\nPenColor=#FFFF00+#00FFFF\n"
                                             "[TavroBFunction]\nPenColor=white\n")
                               << QStringList{"#FFFF00", "#00FFFF"} << QStringList{"white"};
    // Empty and unreadable names are left out; the colours around them stay in order.
    QTest::newRow("unreadable names left out")
        << QByteArray("[TavroAFunction]\nPenColor=red++notacolour+#0000FF+#12345\n"
                      "[TavroBFunction]\nPenColor=+green\n")
        << QStringList{"red", "#0000FF"} << QStringList{"green"};
    // List A has an empty value; list B splits into bogus and an empty name. Neither leaves a
    // colour, so both fall back to the default.
    QTest::newRow("nothing readable gives the default")
        << QByteArray("[TavroAFunction]\nPenColor=\n[TavroBFunction]\nPenColor=bogus+\n") << defaults << defaults;
}

// Checks the lists twice: first as read at the window's start, then after the file has changed and
// onConfigChanged has run.
void TestPenCommands::colorLists()
{
    QFETCH(QByteArray, optionIni);
    QFETCH(QStringList, listA);
    QFETCH(QStringList, listB);
    PenCommandWorld w(optionIni);
    QCOMPARE(w.window->colorListA(), listA);
    QCOMPARE(w.window->colorListB(), listB);

    // The device server reports changed settings: both lists are read again, from the start.
    writeOptionIni("[TavroAFunction]\nPenColor=#111111+#222222\n");
    // Both indexes are moved off 0 first; otherwise the check that the reload resets them would
    // pass without any reset.
    DrawingStateMgr::instance()->setColorIndexANormal(1);
    DrawingStateMgr::instance()->setColorIndexBNormal(3);
    w.window->onConfigChanged();
    QCOMPARE(w.window->colorListA(), QStringList({"#111111", "#222222"}));
    // The rewritten file has no section for B, so B returns to the default even in the rows that
    // began with an own list B.
    QCOMPARE(w.window->colorListB(), QStringList({"#FF0000", "#00FF00", "#0000FF", "#000000"}));
    QCOMPARE(DrawingStateMgr::instance()->normal().colorIndexA, 0);
    QCOMPARE(DrawingStateMgr::instance()->normal().colorIndexB, 0);
}

void TestPenCommands::colorStep()
{
    // Only list B is given, so list A is the default of red, green, blue and black.
    PenCommandWorld w("[TavroBFunction]\nPenColor=#FFFF00+junk\n");
    const int switchA = number("SwitchcolorA");
    const int switchB = number("SwitchcolorB");
    // Each press moves first, then applies the colour, and the list starts again at its end.
    const QList<QColor> expected = {Qt::green, Qt::blue, Qt::black, Qt::red, Qt::green};
    // From index 0 the presses go to 1, 2, 3, 0 and 1. Red therefore comes fourth and not first,
    // and the fifth press shows that stepping goes on after the wrap.
    for (const QColor& colour : expected) {
        w.window->on_handleTavroMessageNo_slot(switchA);
        QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), colour);
        // The colour has to reach the board's ink as well as the record.
        QCOMPARE(w.window->getBoard()->boardState()->inkColor(), colour);
    }
    QCOMPARE(DrawingStateMgr::instance()->normal().colorIndexA, 1);
    // List B has one readable colour: every press keeps index 0 and applies it again; the
    // unreadable entry never becomes the pen colour.
    for (int press = 0; press < 3; ++press) {
        // With a single entry the next index after 0 is 0 again, so yellow is applied on each
        // press.
        w.window->on_handleTavroMessageNo_slot(switchB);
        QCOMPARE(DrawingStateMgr::instance()->normal().colorIndexB, 0);
        QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(Qt::yellow));
    }
    // A and B keep separate indexes: three presses of B leave A's at 1.
    QCOMPARE(DrawingStateMgr::instance()->normal().colorIndexA, 1);
    // An index set elsewhere beyond the list starts it again.
    DrawingStateMgr::instance()->setColorIndexANormal(-7);
    // An index outside the list is not stepped from: the press lands on 0 and applies red, where a
    // normal step from 0 would have given green.
    w.window->on_handleTavroMessageNo_slot(switchA);
    QCOMPARE(DrawingStateMgr::instance()->normal().colorIndexA, 0);
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(Qt::red));
}

void TestPenCommands::colorStepLeavesOtherPensToThePen()
{
    PenCommandWorld w;
    // Magenta is not in the default list, so if the first press applied a list colour, the check
    // would show it.
    DrawingStateMgr::instance()->normal().pen.setColor(Qt::magenta);
    // With the eraser in use the button only brings the pencil back, in its colour.
    w.setTool(9, 0);
    w.window->on_handleTavroMessageNo_slot(number("SwitchcolorA"));
    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, 7);
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(Qt::magenta));
    // The index must stay at 0 too; otherwise the next press would skip green.
    QCOMPARE(DrawingStateMgr::instance()->normal().colorIndexA, 0);
    // Then the colour steps.
    w.window->on_handleTavroMessageNo_slot(number("SwitchcolorA"));
    // The pencil is now in use, so the same button moves from index 0 to 1 and applies green.
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(Qt::green));
}

// The condition is a keyword that dropped compares with modal and touching; any other text means
// that neither state is set.
void TestPenCommands::dropped_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("number");
    // No state blocks this one; the number itself has no entry in the command map.
    QTest::newRow("number that is no function") << "" << 5622;
    QTest::newRow("Next while a modal dialog is open") << "modal" << 5606;
    QTest::newRow("Pen while a modal dialog is open") << "modal" << 5598;
    QTest::newRow("Next while the board is touched") << "touching" << 5606;
    QTest::newRow("WritingBrush while the board is touched") << "touching" << 5627;
    QTest::newRow("Thicker while the board is touched") << "touching" << 5616;
}

void TestPenCommands::dropped()
{
    QFETCH(QString, condition);
    QFETCH(int, number);
    PenCommandWorld w;
    // The second page gives Next somewhere to go; with one page the index would stay at 0 even if
    // the command ran.
    w.makePages(2, 0);
    // With the eraser in use, Pen and WritingBrush would change the tool and Thicker would change
    // the eraser width, so each would show in the record text below.
    w.setTool(9, 0);
    DrawingStateMgr::instance()->normal().shapePen.setWidth(20);
    DrawingStateMgr::instance()->normal().eraserWidth = DrawingStateMgr::instance()->normal().eraserHeight = 20;
    w.openPensPopup();
    // Puts the watched values into one string, so a single comparison covers them and a failure
    // prints all three.
    auto record = [] {
        return QString("tool %1, pen type %2, eraser %3")
            .arg(DrawingStateMgr::instance()->normal().currentTool).arg(DrawingStateMgr::instance()->normal().penType).arg(DrawingStateMgr::instance()->normal().eraserWidth);
    };
    const QString before = record();
    // A flag of the whole program, set only after the popup is open. The world's destructor puts
    // the old value back.
    modalDialogOpen = condition == "modal";
    w.window->getBoard()->boardState()->m_bTouchingBoard = condition == "touching";
    // Declared after the world, so it runs before the window is destroyed, also when a check below
    // fails and returns early.
    auto untouch = qScopeGuard([&] { w.window->getBoard()->boardState()->m_bTouchingBoard = false; });

    w.window->on_handleTavroMessageNo_slot(number);

    QCOMPARE(record(), before);
    QCOMPARE(w.window->getPageNavigationWidget()->currentPageIndex(), 0);
    // A dropped command must not even close the popup, which the commands in mainCommands do.
    QVERIFY(w.window->getPensFormWidget()->isVisible());
    QCOMPARE(w.markedTool(), static_cast<int>(QUIControls::Editor));
}

void TestPenCommands::pagePlay_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("bars");   // the page switch bars are shown again
    QTest::newRow("Undo is ignored") << 5607 << 20 << false;
    QTest::newRow("NewSlide is ignored") << 5614 << 20 << false;
    QTest::newRow("Highlighter is ignored") << 5599 << 20 << false;
    QTest::newRow("Pixel is ignored") << 5602 << 20 << false;
    QTest::newRow("Next acts") << 5606 << 20 << true;
    QTest::newRow("Previous acts") << 5605 << 20 << true;
    // The mark goes to the slide show's own eraser button, while the record's tool stays at 7.
    QTest::newRow("ClearObject only marks the slide show's eraser") << 5603 << 20 << true;
    // 20 - 5 = 15, the same pen step as outside page play.
    QTest::newRow("Thinning acts") << 5617 << 15 << true;
    QTest::newRow("Thicker acts without the bars") << 5616 << 25 << false;
}

void TestPenCommands::pagePlay()
{
    QFETCH(int, number);
    QFETCH(int, penWidth);
    QFETCH(bool, bars);
    PenCommandWorld w;
    // Starting on the middle page of three leaves room for both Next and Previous.
    w.makePages(3, 1);
    w.setTool(7, 0);
    DrawingStateMgr::instance()->normal().pen.setWidth(20);
    if (!w.enterPagePlay())
        QSKIP("page play cannot be entered in this build");
    KtPageNavigationWidget* navigator = w.window->getPageNavigationWidget();
    // Hidden only after page play has begun, so that bars seen at the end were shown by the
    // command.
    w.window->getPageSwitchWidgetLeft()->hide();
    w.window->getPageSwitchWidgetRight()->hide();

    w.window->on_handleTavroMessageNo_slot(number);

    // Would be 4 if NewSlide had acted, or 2 if Undo had taken back an added page.
    QCOMPARE(navigator->pageCount(), 3);
    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, 7);
    QCOMPARE(DrawingStateMgr::instance()->normal().penType, 0);
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.width(), penWidth);
    // Next gives 1 + 1 = 2, Previous 1 - 1 = 0; every other command must leave the index at 1.
    const int page = navigator->currentPageIndex();
    if (number == 5606)
        QCOMPARE(page, 2);
    else if (number == 5605)
        QCOMPARE(page, 0);
    else
        QCOMPARE(page, 1);
    // In page play the eraser is the slide-show bar's object eraser.
    if (number == 5603)
        QVERIFY(w.window->getToolWidgetCenter()->button(int(QUIControls::PagePlayObjectEraser))->getToolButton()->isSelectedState());
    // Both bars are compared with the same column: they appear together or not at all.
    QCOMPARE(w.window->getPageSwitchWidgetLeft()->isVisible(), bars);
    QCOMPARE(w.window->getPageSwitchWidgetRight()->isVisible(), bars);
}

void TestPenCommands::hiddenWindowHandsOverToDesktopMode()
{
    PenCommandWorld w;
    // Page 1 exists, so a Next that wrongly reached the hidden window's board would show in the
    // page index.
    w.makePages(2, 0);
    // A stack object declared after the world, so it is destroyed first; the application's pointer
    // to it must be cleared before that.
    RecordingDesktopMode desktop(&w.world.app);
    w.world.app.desktopMode = &desktop;
    w.window->hide();
    for (int n : {5606, 5599, 5622, 4242})
        w.window->on_handleTavroMessageNo_slot(n);
    // Every number goes over, whether the board knows it or not; the main board is not touched.
    QCOMPARE(desktop.numbers, QList<int>({5606, 5599, 5622, 4242}));
    QCOMPARE(w.window->getPageNavigationWidget()->currentPageIndex(), 0);
    QCOMPARE(DrawingStateMgr::instance()->normal().penType, 0);

    // Without desktop mode the number goes nowhere.
    QObject notDesktopMode;
    // The pointer is set but the object is not a desktop mode, so the window has to check its type
    // before handing a number over.
    w.world.app.desktopMode = &notDesktopMode;
    w.window->on_handleTavroMessageNo_slot(5606);
    QCOMPARE(w.window->getPageNavigationWidget()->currentPageIndex(), 0);

    // Shown again, the main window takes them.
    w.world.app.desktopMode = &desktop;
    w.window->show();
    w.window->on_handleTavroMessageNo_slot(5606);
    // Still the four from before: a number goes either to desktop mode or to the main window, not
    // to both.
    QCOMPARE(desktop.numbers.size(), 4);
    QCOMPARE(w.window->getPageNavigationWidget()->currentPageIndex(), 1);
    // Both desktop objects are about to leave the stack, so the application must not keep a
    // pointer to either while the world is torn down.
    w.world.app.desktopMode = nullptr;
}

KT_TEST(TestPenCommands)
#include "TestPenCommands.moc"
