// Page play from the main window: entering and leaving it, the automatic advance over a page
// range (once or in a loop) as the centre toolbar's play button starts it, the page list at either
// edge, page turning and jumps, and the live stroke width that follows the zoom in the pen and
// writing-brush modes only. Then the centre toolbar's slide-show set: entering twice, the pen and
// its colour popup and cursor, play on one page, and Exit back to the set, edge and pen before.
#include "testsupport/MainWindowFixtures.h"

#include "pen/DrawingStateMgr.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "core/QUIControls.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "GuiUtils.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/KtToolsFormWidget.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"

#include <QtTest>

namespace {

// The window shown with a document of some pages and the pen records given back at the end.
struct PlayWorld
{
    // Starts the window first, since the pointers below it come out of world.window. They own
    // nothing: MainWindowWorld keeps the window, and they are valid only while this object lives.
    explicit PlayWorld(int pages)
    {
        world.start();
        window = world.window.get();
        board = window->getBoard();
        navigator = window->getPageNavigationWidget();
        centre = window->getToolWidgetCenter();
        world.showAt(QRect(0, 0, 1920, 1080));
        // Only tops the document up and never removes a page, so a document that began with one
        // page gets four more for pages = 5. The loop ends only because addPage raises pageCount.
        while (navigator->pageCount() < pages)
            navigator->addPage(TYPE_PAGE::WHITE_PAGE);
        // Whatever page is current after the adding, each test begins at index 0, which page()
        // reports as 1.
        navigator->setCurrentPage(0);
    }
    // The pen records live in a shared instance that outlasts the test, so widths and colours set
    // here would reach the next one. The body runs before the members are destroyed, so the window
    // still exists while the records are put back.
    ~PlayWorld() { DrawingStateMgr::instance()->normal() = savedPens; }

    // The page shown, counted from 1 as the teacher does.
    int page() const { return navigator->currentPageIndex() + 1; }
    // Goes straight to the toolbar's dispatch by id, without a mouse event, so the button need not
    // be on screen or hit by coordinates.
    void click(QUIControls id) { centre->dispatchTool(static_cast<int>(id)); }
    // Finds buttons of sets that are not shown as well, which the tests use to check that they are
    // hidden. The result is used unchecked, so the id must have a button in the toolbar.
    KtSvgTextButtonWidget* button(QUIControls id) const { return centre->button(static_cast<int>(id)); }
    bool marked(QUIControls id) const { return button(id)->getToolButton()->isSelectedState(); }

    // Must stay declared before world: members are initialised in declaration order, so this copy
    // is taken before the window's own start can change the records.
    DrawingState savedPens = DrawingStateMgr::instance()->normal();
    MainWindowWorld world;
    MainWindow* window;
    Board* board;
    KtPageNavigationWidget* navigator;
    KtToolWidgetCenter* centre;
};

} // namespace

// Each test builds its own PlayWorld, so no window or document is carried from one test or data
// row to the next. Qt Test pairs a test with its table by the _data suffix, so the two must be
// renamed together.
class TestPagePlay : public QObject
{
    Q_OBJECT

private slots:
    void autoAdvance_data();
    void autoAdvance();
    void enterAndLeave();
    void pageListAtEitherEdge_data();
    void pageListAtEitherEdge();
    void turningAndJumping_data();
    void turningAndJumping();
    void pageKeysTurnThePagesInPlay_data();
    void pageKeysTurnThePagesInPlay();
    void liveStrokeWidthFollowsTheZoom_data();
    void liveStrokeWidthFollowsTheZoom();
    void enteringTwiceKeepsTheFirstSavedSet();
    void penClicks_data();
    void penClicks();
    void penColourRecoloursTheCursor_data();
    void penColourRecoloursTheCursor();
    void pensPopupPenDuringPlay();
    void playOnOnePage();
    void playButtonShowsPause();
    void settingsPopupValuesReachTheAdvance();
    void exitRestoresACustomSetAtItsEdge_data();
    void exitRestoresACustomSetAtItsEdge();
};

// Pages are counted from 1 in the columns, and a range of 0 to 0 stands for the whole document.
// The list afterEachTick holds the page shown after each one-second tick, and its length also sets
// how many ticks are driven.
void TestPagePlay::autoAdvance_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QList<int>>("afterEachTick");
    QTest::addColumn<bool>("playing");

    // The page turns on every third tick: ticks 1 and 2 still show page 1, tick 3 shows 2, tick 12
    // shows 5. The last page gets its full three seconds too, so the return to page 1 comes on
    // tick 15.
    QTest::newRow("every 3 s, once, whole document: back to page 1 and stopped")
        << 3 << false << 0 << 0 << 5 << 1 << 1 << QList<int>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 1} << false;
    // Same path up to tick 15, but the count goes on: page 1 stays for ticks 15 to 17 and tick 18
    // turns to 2.
    QTest::newRow("every 3 s, loop, whole document: page 1 again and on")
        << 3 << true << 0 << 0 << 5 << 1 << 1 << QList<int>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 1, 1, 1, 2}
        << true;
    QTest::newRow("page 7, range 2..4, loop: to 2 and on")
        << 1 << true << 2 << 4 << 8 << 7 << 1 << QList<int>{2, 3, 4, 2, 3} << true;
    // Starting behind the range counts as having reached its end: the first tick goes to page 2
    // and the single pass is over, so pages 3 and 4 are not shown.
    QTest::newRow("page 7, range 2..4, once: to 2 and stopped there")
        << 1 << false << 2 << 4 << 8 << 7 << 1 << QList<int>{2, 2, 2} << false;
    // With two seconds per page the turns fall on ticks 2, 4 and 6. Tick 7 would show page 3 even
    // if play went on, so here it is the playing column that proves the stop.
    QTest::newRow("before the range: to its first page, through it, stopped")
        << 2 << false << 3 << 4 << 5 << 1 << 1 << QList<int>{1, 3, 3, 4, 4, 3, 3} << false;
    QTest::newRow("loop in the range from its first page")
        << 1 << true << 3 << 4 << 5 << 3 << 1 << QList<int>{4, 3, 4} << true;
    // An interval of 0 behaves like 1 instead of stalling or turning several pages in a tick. The
    // fourth tick is there to show that page 1 stays once the pass is over.
    QTest::newRow("interval 0 advances every second")
        << 0 << false << 0 << 0 << 3 << 1 << 1 << QList<int>{2, 3, 1, 1} << false;
    // The range reaches past the document: play ends at its last page instead of standing still.
    QTest::newRow("range past the last page, once")
        << 1 << false << 2 << 9 << 3 << 1 << 1 << QList<int>{2, 3, 2, 2} << false;
    // A last page of 9 in a document of three acts as 3, so the loop wraps from 3 to 2.
    QTest::newRow("range past the last page, loop")
        << 1 << true << 2 << 9 << 3 << 1 << 1 << QList<int>{2, 3, 2, 3} << true;
    // The first press starts the play and the second pauses it before any tick, so the page never
    // moves.
    QTest::newRow("play pressed again: paused") << 1 << false << 0 << 0 << 3 << 1 << 2 << QList<int>{1, 1, 1} << false;
    QTest::newRow("a single page never plays") << 1 << true << 0 << 0 << 1 << 1 << 1 << QList<int>{1, 1} << false;
}

void TestPagePlay::autoAdvance()
{
    QFETCH(int, interval);
    QFETCH(bool, loop);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, pages);
    QFETCH(int, start);
    QFETCH(int, presses);
    QFETCH(QList<int>, afterEachTick);
    QFETCH(bool, playing);
    PlayWorld play(pages);
    play.navigator->onPlayPage();
    QVERIFY(play.window->isPagePlayActive());
    // The start page is set after entering and before the play button, because the advance goes on
    // from the page that is current then. The column counts from 1 and the navigator from 0.
    play.navigator->setCurrentPage(start - 1);
    // The settings popup's values, then the play button, as the teacher sets them.
    play.centre->on_pageplaysettings_slot(loop, interval, first, last);
    for (int i = 0; i < presses; ++i)
        play.centre->dispatchTool(static_cast<int>(QUIControls::PagePlayPlay));

    // The window's own one-second tick, driven by hand: nothing here runs the event loop.
    QList<int> shown;
    // One entry is taken per tick and the whole list compared afterwards, so a failure shows the
    // entry at which the advance went wrong.
    for (int tick = 0; tick < afterEachTick.size(); ++tick) {
        play.window->on_displayCurrentTime_slot();
        shown.append(play.page());
    }
    QCOMPARE(shown, afterEachTick);
    // The window and the toolbar are asked separately: a play that ends by itself on a tick has to
    // reset the button as well, without a click on it.
    QCOMPARE(play.window->isPagePlayAutoPlaying(), playing);
    // The play button shows Pause while playing, Play again once the play stopped.
    QCOMPARE(play.centre->isPlaying(), playing);
}

void TestPagePlay::enterAndLeave()
{
    PlayWorld play(3);
    MainWindow* window = play.window;
    // The page popup is opened beforehand so that finding it hidden after entering means that page
    // play closed it, not that it was never there.
    window->showSecondWidget(MainWindow::PopupPageNavigator, false);
    QVERIFY(window->getPageNavigationWidget()->isVisible());
    play.navigator->onPlayPage();

    QVERIFY(window->isPagePlayActive());
    QVERIFY(window->isFullScreen());
    QVERIFY(!window->getToolWidgetLeft()->isVisible());
    QVERIFY(!window->getToolWidgetRight()->isVisible());
    QVERIFY(play.centre->isVisible());
    QVERIFY(play.centre->isPagePlay());
    QVERIFY(!window->getPageNavigationWidget()->isVisible());
    QVERIFY(window->getPageSwitchWidgetLeft()->isVisible());
    QVERIFY(window->getPageSwitchWidgetRight()->isVisible());

    // Five seconds per page, one pass, whole document. No tick runs before Exit, so the page is
    // still 1 when play is left.
    play.centre->on_pageplaysettings_slot(false, 5, 0, 0);
    play.centre->dispatchTool(static_cast<int>(QUIControls::PagePlayPlay));
    QVERIFY(window->isPagePlayAutoPlaying());
    // With the advance running and the page list open, Exit has both to undo, as well as the full
    // screen and the switch bars.
    window->onShowPlayPageWidgetLeft();
    QVERIFY(window->getPlayPageWidget()->isVisible());

    // The page-play Exit button.
    play.centre->dispatchTool(static_cast<int>(QUIControls::PagePlayExit));
    QVERIFY(!window->isPagePlayActive());
    QVERIFY(!play.centre->isPagePlay());
    QVERIFY(!window->isPagePlayAutoPlaying());
    // The next page play starts with the button on Play, as nothing plays.
    QVERIFY(!play.centre->isPlaying());
    QVERIFY(!window->isFullScreen());
    // Leaving full screen alone is not enough: the window has to come back maximised.
    QVERIFY(window->isMaximized());
    QVERIFY(!window->getPlayPageWidget()->isVisible());
    QVERIFY(!window->getPageSwitchWidgetLeft()->isVisible());
    QVERIFY(!window->getPageSwitchWidgetRight()->isVisible());
    QVERIFY(window->getToolWidgetLeft()->isVisible());
    QVERIFY(window->getToolWidgetRight()->isVisible());
    // Ticks after leaving change nothing.
    for (int tick = 0; tick < 10; ++tick)
        window->on_displayCurrentTime_slot();
    // Had the advance survived Exit, the ten ticks at five seconds a page would have turned to
    // page 2 on the fifth and to page 3 on the tenth.
    QCOMPARE(play.page(), 1);
}

void TestPagePlay::pageListAtEitherEdge_data()
{
    QTest::addColumn<bool>("left");
    QTest::newRow("left") << true;
    QTest::newRow("right") << false;
}

// Asks for the list through the signal of the bar on either side, so the connection from bar to
// window is covered too. One list widget serves both edges and is moved to the side that asked.
void TestPagePlay::pageListAtEitherEdge()
{
    QFETCH(bool, left);
    PlayWorld play(3);
    play.navigator->onPlayPage();
    MainWindow* window = play.window;
    KtPlayPageWidget* list = window->getPlayPageWidget();
    // Read before the list opens: it must keep this width and take only its height from the
    // central widget.
    const int width = list->width();
    if (left)
        emit window->getPageSwitchWidgetLeft()->on_showpagenavigation_signal();
    else
        emit window->getPageSwitchWidgetRight()->on_showpagenavigation_signal();

    QWidget* central = window->centralWidget();
    QVERIFY(list->isVisible());
    QCOMPARE(list->size(), QSize(width, central->height()));
    // At the right edge the list ends flush with the central widget: one 300 wide in a central
    // widget of 1920 would start at x = 1620.
    QCOMPARE(list->pos(), QPoint(left ? 0 : central->width() - width, 0));
    // The bar on the list's side goes, the other one stays to open it there.
    QCOMPARE(window->getPageSwitchWidgetLeft()->isVisible(), !left);
    QCOMPARE(window->getPageSwitchWidgetRight()->isVisible(), left);
}

// The command column is a small script: "goto n" jumps to page n counted from 1, "next" and
// "previous" turn by one. Targets outside the five pages must leave the page alone, neither
// clamped nor wrapped round.
void TestPagePlay::turningAndJumping_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("expected");
    QTest::newRow("go to 3 shows the third page") << 1 << "goto 3" << 3;
    QTest::newRow("go to a missing page changes nothing") << 2 << "goto 9" << 2;
    QTest::newRow("go to 0 changes nothing") << 2 << "goto 0" << 2;
    QTest::newRow("next") << 2 << "next" << 3;
    QTest::newRow("next on the last page changes nothing") << 5 << "next" << 5;
    QTest::newRow("previous") << 2 << "previous" << 1;
    QTest::newRow("previous on the first page changes nothing") << 1 << "previous" << 1;
}

// Runs in the ordinary window, without entering page play.
void TestPagePlay::turningAndJumping()
{
    QFETCH(int, start);
    QFETCH(QString, command);
    QFETCH(int, expected);
    PlayWorld play(5);
    play.navigator->setCurrentPage(start - 1);
    // Attached only after the start page is set, so that the move there is not counted.
    QSignalSpy changed(play.navigator, &KtPageNavigationWidget::changePage);
    // The part after the first blank is the page number, so "goto 3" gives 3.
    if (command.startsWith("goto"))
        play.window->onGotoPage(command.section(' ', 1).toInt());
    else
        play.window->on_ChangePage_slot(command == "next");
    QCOMPARE(play.page(), expected);
    // A jump or turn that goes nowhere must not announce a page change; a real one announces it
    // exactly once.
    QCOMPARE(changed.count(), expected == start ? 0 : 1);
    // The board's slide is matched by id against the navigator's entry, so a page number that
    // moved without the board following would fail here.
    QCOMPARE(play.board->currentSlide()->getID(), play.navigator->getPageId(expected - 1));
}

// The expected pages assume a start on page 2, which the test sets. The pages column catches a key
// that changes the document instead of the page shown.
void TestPagePlay::pageKeysTurnThePagesInPlay_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("pages");
    QTest::newRow("Page Down: the next page") << int(Qt::Key_PageDown) << 0 << 3 << 5;
    QTest::newRow("Page Up: the page before") << int(Qt::Key_PageUp) << 0 << 1 << 5;
    // Page play holds the other shortcuts' hotkeys.
    QTest::newRow("Alt+B adds no page") << int(Qt::Key_B) << int(Qt::AltModifier) << 2 << 5;
}

// In page play the teacher (or a presenter's remote) turns the pages with Page Down and Page Up,
// and the switch bars stay shown.
void TestPagePlay::pageKeysTurnThePagesInPlay()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    QFETCH(int, pages);
    PlayWorld play(5);
    play.navigator->onPlayPage();
    QVERIFY(play.window->isPagePlayActive());
    // Shortcuts work only in the active window, so the key is sent after the window system has
    // confirmed the activation.
    play.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(play.window, KtTests::kWaitMs));
    // Page 2 has a neighbour on both sides, so either key has somewhere to go and a key without
    // effect is told apart from both.
    play.navigator->setCurrentPage(1);
    QCOMPARE(play.page(), 2);
    QTest::keyClick(play.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(play.page(), expected);
    QCOMPARE(play.navigator->pageCount(), pages);
    QCOMPARE(play.board->currentSlide()->getID(), play.navigator->getPageId(expected - 1));
    QVERIFY(play.window->getPageSwitchWidgetLeft()->isVisible());
    QVERIFY(play.window->isPagePlayActive());
}

// The text columns name the call whose line is expected in the kt.ink log. An empty text means
// that no such line may appear, which is how the modes without a live width are checked.
void TestPagePlay::liveStrokeWidthFollowsTheZoom_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("onZoom");
    QTest::addColumn<QString>("onPageChange");
    QTest::newRow("pen") << int(Q_CANVAS_ENUM::Mode_Pencil) << "setPenScaleFactor" << "setPenWidthNormal";
    // After a page change only the pen's width is handed on again.
    QTest::newRow("writing brush") << int(Q_CANVAS_ENUM::Mode_WritingBrush) << "setWritingBrushScaleFactor" << "";
    QTest::newRow("select") << int(Q_CANVAS_ENUM::Mode_Select) << "" << "";
    QTest::newRow("highlighter") << int(Q_CANVAS_ENUM::Mode_Highlighter) << "" << "";
}

void TestPagePlay::liveStrokeWidthFollowsTheZoom()
{
    QFETCH(int, mode);
    QFETCH(QString, onZoom);
    QFETCH(QString, onPageChange);
    PlayWorld play(2);
    // The two widths differ on purpose: a line that carried the other pen's width would show the
    // wrong number.
    DrawingStateMgr::instance()->normal().pen.setWidth(3);
    DrawingStateMgr::instance()->normal().writingBrushPen.setWidth(4);
    play.board->setMode(mode);
    // Capturing begins after the mode is set, so lines logged by the mode change do not count
    // towards the zoom.
    KtTests::CategoryLines ink("kt.ink");
    play.board->zoomSlide(2.0, play.board->currentSlide());
    // The scale is read back from the view instead of assuming 2.0, so the expected width follows
    // the zoom actually applied.
    const qreal scale = play.board->transform().m11();
    QVERIFY(scale > 1.0);
    // The live stroke is drawn as wide as the finished element will show at this zoom.
    const int width = mode == Q_CANVAS_ENUM::Mode_WritingBrush ? 4 : 3;
    // The int() cuts the fraction off: at a scale of 1.5 the pen's 3 would give 4 and the brush's
    // 4 would give 6.
    const QString expected = QStringLiteral("%1 pen width: %2").arg(onZoom).arg(int(width * scale));
    QStringList scaled;
    for (const QString& line : ink.lines())
        if (line.contains("ScaleFactor") || line.contains("WidthNormal"))
            scaled << line;
    if (onZoom.isEmpty())
        QCOMPARE(scaled, QStringList());
    else {
        // Exactly one report per zoom. The count is checked first because first() needs a list
        // that is not empty.
        QCOMPARE(scaled.size(), 1);
        QVERIFY2(scaled.first().endsWith(expected), qPrintable(scaled.first()));
    }

    // A page change re-fits the page, which reports its zoom as above; in the pen mode the pen's
    // width is handed on once more, at the new page's zoom.
    ink.clear();
    play.navigator->setCurrentPage(1);
    // Read again, as the fit of the new page can differ from the zoom set above.
    const qreal pageScale = play.board->transform().m11();
    // Only the WidthNormal lines are gathered this time, since the re-fit may add ScaleFactor
    // lines of its own.
    QStringList widths;
    for (const QString& line : ink.lines())
        if (line.contains("WidthNormal"))
            widths << line;
    if (onPageChange.isEmpty())
        QCOMPARE(widths, QStringList());
    else {
        QCOMPARE(widths.size(), 1);
        // The fixed 3 is the pen's width; that is enough because the pen row is the only one with
        // a text for the page change.
        const QString line = QStringLiteral("%1 pen width: %2").arg(onPageChange).arg(int(3 * pageScale));
        QVERIFY2(widths.first().endsWith(line), qPrintable(widths.first() + " / " + line));
    }
}

// Guards the state saved on entering: if a second start saved again, it would store the page-play
// set at the bottom edge and Exit would lead back to that.
void TestPagePlay::enteringTwiceKeepsTheFirstSavedSet()
{
    PlayWorld play(2);
    // The top edge is chosen because page play docks the toolbar at the bottom, so a lost edge
    // shows after Exit.
    play.centre->setDockPosition(CenterToolTop);
    play.navigator->onPlayPage();
    QCOMPARE(play.centre->currentSetName(), KtToolWidgetCenter::kPagePlaySet);
    QCOMPARE(play.centre->dockPosition(), int(CenterToolBottom));
    QCOMPARE(play.centre->toolIds(), (QList<int>{85, 86, 87, 88, 89}));
    for (int id : play.centre->toolIds())
        QVERIFY(play.centre->button(id)->isVisible());
    // The standard set's buttons still exist during play and are only hidden.
    QVERIFY(!play.button(QUIControls::Pens)->isVisible());
    // A second start, as a second Play would: nothing changes, Exit still finds the first set.
    play.centre->on_pageplay_slot();
    play.click(QUIControls::PagePlayExit);
    QCOMPARE(play.centre->currentSetName(), KtToolWidgetCenter::kStandardSet);
    QCOMPARE(play.centre->dockPosition(), int(CenterToolTop));
    QVERIFY(!play.centre->isPagePlay());
}

// Taken together, the rows ask that Pen toggles the colour popup only when no other button was
// clicked in between. Coming back from Object or Settings, the first Pen click just returns to the
// pen, and the next one opens the colours.
void TestPagePlay::penClicks_data()
{
    QTest::addColumn<QList<QUIControls>>("clicks");
    QTest::addColumn<bool>("colourPopup");
    QTest::addColumn<QString>("marks");
    using Q = QUIControls;
    QTest::newRow("first Pen after entering opens the colours") << QList<Q>{Q::PagePlayPen} << true << "pen";
    QTest::newRow("Pen twice closes them again") << QList<Q>{Q::PagePlayPen, Q::PagePlayPen} << false << "pen";
    QTest::newRow("after Object, Pen only hides the popups")
        << QList<Q>{Q::PagePlayObjectEraser, Q::PagePlayPen} << false << "pen";
    // Object selects the eraser, the first Pen takes the pen back with no popup, and the second
    // Pen finds it in use and opens the colours.
    QTest::newRow("after Object, the second Pen opens them")
        << QList<Q>{Q::PagePlayObjectEraser, Q::PagePlayPen, Q::PagePlayPen} << true << "pen";
    QTest::newRow("after Settings, Pen only hides the popups")
        << QList<Q>{Q::PagePlaySettings, Q::PagePlayPen} << false << "pen";
    QTest::newRow("Object marks the eraser") << QList<Q>{Q::PagePlayObjectEraser} << false << "eraser";
}

void TestPagePlay::penClicks()
{
    QFETCH(QList<QUIControls>, clicks);
    QFETCH(bool, colourPopup);
    QFETCH(QString, marks);
    PlayWorld play(3);
    play.navigator->onPlayPage();
    for (QUIControls id : clicks)
        play.click(id);
    QCOMPARE(play.window->getPagePlayColorWidget()->isVisible(), colourPopup);
    QCOMPARE(play.marked(QUIControls::PagePlayPen), marks == QLatin1String("pen"));
    QCOMPARE(play.marked(QUIControls::PagePlayObjectEraser), marks == QLatin1String("eraser"));
    // Any mark other than "pen" expects the object eraser here, so a row for a further tool needs
    // its own case.
    QCOMPARE(play.board->getModeType(),
             marks == QLatin1String("pen") ? Q_CANVAS_ENUM::Mode_Pencil : Q_CANVAS_ENUM::Mode_ObjectEraser);
    // Both switch bars stay at hand.
    QVERIFY(play.window->getPageSwitchWidgetLeft()->isVisible());
    QVERIFY(play.window->getPageSwitchWidgetRight()->isVisible());
}

// The button column is the position in the popup's colour strip: red, green, blue, black.
// Reordering the strip shifts these rows.
void TestPagePlay::penColourRecoloursTheCursor_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red leaves the picture as drawn") << 0 << QColor(255, 0, 0);
    QTest::newRow("green") << 1 << QColor(0, 255, 0);
    QTest::newRow("blue") << 2 << QColor(0, 0, 255);
    QTest::newRow("black") << 3 << QColor(0, 0, 0);
}

void TestPagePlay::penColourRecoloursTheCursor()
{
    QFETCH(int, button);
    QFETCH(QColor, colour);
    PlayWorld play(2);
    play.navigator->onPlayPage();
    // The first Pen click after entering opens the colour strip, which has to be visible for the
    // mouse click below.
    play.click(QUIControls::PagePlayPen);
    KtPagePlayColorWidget* colours = play.window->getPagePlayColorWidget();
    QVERIFY(colours->isVisible());
    QTest::mouseClick(colours->colorButtons().at(button), Qt::LeftButton);

    QCOMPARE(play.centre->pagePlayPenColor(), colour);
    // The colour has to arrive both in the toolbar and in the shared pen record.
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), colour);
    QCOMPARE(play.board->getModeType(), Q_CANVAS_ENUM::Mode_Pencil);
    KtSvgToolButton* pen = play.button(QUIControls::PagePlayPen)->getToolButton();
    QCOMPARE(pen->colorType(), int(KtSvgToolButton::Pencil));
    // Compared as the cursor holds them: through a pixmap, whose format may round half-transparent
    // pixels.
    auto asCursorPixmap = [](const QImage& image) {
        // Both sides are brought to one format because QImage's comparison also takes the format
        // into account.
        return QPixmap::fromImage(image).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage picture(QStringLiteral(":/svg/images/svg/cursor/pencil_red.png"));
    const QImage drawn = asCursorPixmap(picture);
    // The expected picture is made from the same red source with the same helper, so the match is
    // exact to the pixel and depends on these arguments.
    const QImage expected = asCursorPixmap(Vorin::Common::GuiUtils::adjustHue(picture, Qt::red, colour, 40));
    const QCursor cursor = play.board->viewport()->cursor();
    // The hot spot is the pixel of the picture that marks the pointer's position; it must survive
    // the recolouring.
    QCOMPARE(cursor.hotSpot(), QPoint(4, 16));
    const QImage shown = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, expected);
    // The comparison with the helper's result alone would pass if the helper changed nothing, so
    // the other colours must also differ from the picture as drawn, while red must equal it.
    if (colour == QColor(Qt::red))
        QCOMPARE(shown, drawn);
    else
        QVERIFY(shown != drawn);
}

void TestPagePlay::pensPopupPenDuringPlay()
{
    PlayWorld play(2);
    play.navigator->onPlayPage();
    // The eraser is taken first so that the reported pen has a mark to move, from Object back to
    // Pen.
    play.click(QUIControls::PagePlayObjectEraser);
    // The pens popup reports a blue pen (a pen tray, say): the page-play pen takes it.
    play.centre->on_changepenstate_slot(QUIControls::Pen, QColor(0, 0, 255));
    QCOMPARE(play.centre->pagePlayPenColor(), QColor(0, 0, 255));
    QVERIFY(play.marked(QUIControls::PagePlayPen));
    QVERIFY(!play.marked(QUIControls::PagePlayObjectEraser));
    // Position 2 is blue and position 0 red, the order the cursor test's rows use. The strip has
    // to follow a colour that was not picked on it.
    QList<KtSvgToolButton*> strip = play.window->getPagePlayColorWidget()->colorButtons();
    QVERIFY(strip.at(2)->isSelectedState());
    QVERIFY(!strip.at(0)->isSelectedState());
}

void TestPagePlay::playOnOnePage()
{
    PlayWorld play(1);
    play.navigator->onPlayPage();
    // Opening the list at the left hides the left switch bar, so finding both bars visible after
    // Play shows that closing the list brought it back.
    play.window->onShowPlayPageWidgetLeft();
    QVERIFY(play.window->getPlayPageWidget()->isVisible());
    // With one page there is nothing to advance to: the click still closes the list, but neither
    // the toolbar nor the window goes into the playing state.
    play.click(QUIControls::PagePlayPlay);
    QVERIFY(!play.window->getPlayPageWidget()->isVisible());
    QVERIFY(play.window->getPageSwitchWidgetLeft()->isVisible());
    QVERIFY(play.window->getPageSwitchWidgetRight()->isVisible());
    QVERIFY(!play.centre->isPlaying());
    QVERIFY(!play.window->isPagePlayAutoPlaying());
}

void TestPagePlay::playButtonShowsPause()
{
    PlayWorld play(3);
    play.navigator->onPlayPage();
    // One button serves both states and changes its label in place, so the same pointer is good
    // for all three checks.
    KtSvgTextButtonWidget* button = play.button(QUIControls::PagePlayPlay);
    QCOMPARE(button->getTextLabel()->text(), QStringLiteral("Play"));
    play.click(QUIControls::PagePlayPlay);
    QCOMPARE(button->getTextLabel()->text(), QStringLiteral("Pause"));
    QVERIFY(button->getTextLabel()->toolTip().contains(QStringLiteral("Pause")));
    play.click(QUIControls::PagePlayPlay);
    QCOMPARE(button->getTextLabel()->text(), QStringLiteral("Play"));
}

void TestPagePlay::settingsPopupValuesReachTheAdvance()
{
    PlayWorld play(6);
    play.navigator->onPlayPage();
    play.click(QUIControls::PagePlaySettings);
    KtPagePlaySettingsFormsWidget* settings = play.window->getPagePlaySettingsFormsWidget();
    QVERIFY(settings->isVisible());
    // Every second over pages 4 to 5, once.
    settings->intervalBox()->setCurrentText(QStringLiteral("1"));
    settings->fromPageEdit()->setText(QStringLiteral("4"));
    settings->toPageEdit()->setText(QStringLiteral("5"));
    settings->on_ok_slot();
    // OK shows the range's first page; play goes through the range once and back to its start.
    QCOMPARE(play.page(), 4);
    play.click(QUIControls::PagePlayPlay);
    QList<int> shown;
    for (int tick = 0; tick < 4; ++tick) {
        play.window->on_displayCurrentTime_slot();
        shown.append(play.page());
    }
    // The first tick turns from 4 to 5, the second ends the pass and returns to 4, and the last
    // two show that it stays there.
    QCOMPARE(shown, (QList<int>{5, 4, 4, 4}));
    QVERIFY(!play.centre->isPlaying());
}

void TestPagePlay::exitRestoresACustomSetAtItsEdge_data()
{
    QTest::addColumn<int>("edge");
    QTest::newRow("left") << int(CenterToolLeft);
    QTest::newRow("top") << int(CenterToolTop);
    QTest::newRow("right") << int(CenterToolRight);
    QTest::newRow("bottom") << int(CenterToolBottom);
}

void TestPagePlay::exitRestoresACustomSetAtItsEdge()
{
    QFETCH(int, edge);
    PlayWorld play(3);
    // Declared after play, so it is destroyed before the window is.
    RecordingTools tools;
    // Three tools make a set of the teacher's own, whose name and buttons Exit has to find again,
    // rather than fall back on the standard set.
    play.centre->on_addcustom_slot(CustomToolNew, QStringLiteral("Maths"), {},
                                   {QUIControls::Select, QUIControls::Pens, QUIControls::Ruler});
    play.centre->setDockPosition(edge);
    // The mode tool chosen by the teacher before the show.
    QTest::mouseClick(play.button(QUIControls::Select)->getToolButton(), Qt::LeftButton);
    QCOMPARE(play.centre->currentModeTool(), int(QUIControls::Select));
    // Measured after docking, as the toolbar's shape depends on whether its buttons stand in a row
    // or a column.
    const QSize before = play.centre->size();
    play.navigator->onPlayPage();
    play.click(QUIControls::PagePlayPen);
    // Cleared just before Exit, so the call looked for below can only come from leaving, not from
    // entering or the Pen click.
    tools.calls.clear();

    play.click(QUIControls::PagePlayExit);
    QCOMPARE(play.centre->currentSetName(), QStringLiteral("Maths"));
    QCOMPARE(play.centre->dockPosition(), edge);
    QCOMPARE(play.centre->size(), before);
    QVERIFY(tools.calls.contains(QStringLiteral("visible 1")));
    // The set's buttons stand in a column at the sides, in a row at the top and bottom.
    const QList<int> ids = play.centre->toolIds();
    // Checked before the loop, which would pass without comparing anything if the set came back
    // empty.
    QCOMPARE(ids.size(), 3);
    const bool column = edge == CenterToolLeft || edge == CenterToolRight;
    // Compares each button with the one before it: in a column x stays equal and y grows, in a row
    // the other way round. This also proves that the order of the set was kept.
    for (int i = 1; i < ids.size(); ++i) {
        const QPoint a = play.centre->button(ids.at(i - 1))->pos();
        const QPoint b = play.centre->button(ids.at(i))->pos();
        QVERIFY2(column ? (a.x() == b.x() && a.y() < b.y()) : (a.y() == b.y() && a.x() < b.x()),
                 qPrintable(QStringLiteral("%1,%2 then %3,%4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
    }
    // These are the ids of the page-play set; none of its buttons may stay behind among the
    // restored ones.
    for (int id : {85, 86, 87, 88, 89})
        QVERIFY(!play.centre->button(id)->isVisible());
    // The black pen of a set newly shown, then the mode tool in use before.
    QCOMPARE(play.button(QUIControls::Pens)->getToolButton()->iconColor(), QStringLiteral("#000000"));
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(0, 0, 0));
    // The black pen must not leave the pen in use: Select has both the mark and the board's mode
    // again, although Pen was clicked during play.
    QVERIFY(play.marked(QUIControls::Select));
    QCOMPARE(play.board->getModeType(), Q_CANVAS_ENUM::Mode_Select);
}

// The .moc include after this line has to stay, because a class with Q_OBJECT that is defined in a
// .cpp file needs its generated code in the same file.
KT_TEST(TestPagePlay)
#include "TestPagePlay.moc"
