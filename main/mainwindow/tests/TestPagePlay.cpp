// Page play from the main window: entering and leaving it, the automatic advance over a page
// range (once or in a loop) as the centre toolbar's play button starts it, the page list at either
// edge, page turning and jumps, and the live stroke width that follows the zoom in the pen and
// writing-brush modes only.
#include "testsupport/MainWindowFixtures.h"

#include "pen/DrawingStateMgr.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "core/QUIControls.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/KtToolsFormWidget.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QtTest>

namespace {

// The window shown with a document of some pages and the pen records given back at the end.
struct PlayWorld
{
    explicit PlayWorld(int pages)
    {
        world.start();
        window = world.window.get();
        board = window->getBoard();
        navigator = window->getPageNavigationWidget();
        centre = window->getToolWidgetCenter();
        world.showAt(QRect(0, 0, 1920, 1080));
        while (navigator->pageCount() < pages)
            navigator->addPage(TYPE_PAGE::WHITE_PAGE);
        navigator->setCurrentPage(0);
    }
    ~PlayWorld() { normalState = savedPens; }

    // The page shown, counted from 1 as the teacher does.
    int page() const { return navigator->currentPageIndex() + 1; }

    DrawingState savedPens = normalState;
    MainWindowWorld world;
    MainWindow* window;
    Board* board;
    KtPageNavigationWidget* navigator;
    KtToolWidgetCenter* centre;
};

} // namespace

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
    void liveStrokeWidthFollowsTheZoom_data();
    void liveStrokeWidthFollowsTheZoom();
};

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

    QTest::newRow("every 3 s, once, whole document: back to page 1 and stopped")
        << 3 << false << 0 << 0 << 5 << 1 << 1 << QList<int>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 1} << false;
    QTest::newRow("every 3 s, loop, whole document: page 1 again and on")
        << 3 << true << 0 << 0 << 5 << 1 << 1 << QList<int>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 1, 1, 1, 2}
        << true;
    QTest::newRow("page 7, range 2..4, loop: to 2 and on")
        << 1 << true << 2 << 4 << 8 << 7 << 1 << QList<int>{2, 3, 4, 2, 3} << true;
    QTest::newRow("page 7, range 2..4, once: to 2 and stopped there")
        << 1 << false << 2 << 4 << 8 << 7 << 1 << QList<int>{2, 2, 2} << false;
    QTest::newRow("before the range: to its first page, through it, stopped")
        << 2 << false << 3 << 4 << 5 << 1 << 1 << QList<int>{1, 3, 3, 4, 4, 3, 3} << false;
    QTest::newRow("loop in the range from its first page")
        << 1 << true << 3 << 4 << 5 << 3 << 1 << QList<int>{4, 3, 4} << true;
    QTest::newRow("interval 0 advances every second")
        << 0 << false << 0 << 0 << 3 << 1 << 1 << QList<int>{2, 3, 1, 1} << false;
    // The range reaches past the document: play ends at its last page instead of standing still.
    QTest::newRow("range past the last page, once")
        << 1 << false << 2 << 9 << 3 << 1 << 1 << QList<int>{2, 3, 2, 2} << false;
    QTest::newRow("range past the last page, loop")
        << 1 << true << 2 << 9 << 3 << 1 << 1 << QList<int>{2, 3, 2, 3} << true;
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
    play.navigator->setCurrentPage(start - 1);
    // The settings popup's values, then the play button, as the teacher sets them.
    play.centre->on_pageplaysettings_slot(loop, interval, first, last);
    for (int i = 0; i < presses; ++i)
        play.centre->dispatchTool(static_cast<int>(QUIControls::PagePlayPlay));

    // The window's own one-second tick, driven by hand: nothing here runs the event loop.
    QList<int> shown;
    for (int tick = 0; tick < afterEachTick.size(); ++tick) {
        play.window->on_displayCurrentTime_slot();
        shown.append(play.page());
    }
    QCOMPARE(shown, afterEachTick);
    QCOMPARE(play.window->isPagePlayAutoPlaying(), playing);
    // The play button shows Pause while playing, Play again once the play stopped.
    QCOMPARE(play.centre->isPlaying(), playing);
}

void TestPagePlay::enterAndLeave()
{
    PlayWorld play(3);
    MainWindow* window = play.window;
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

    play.centre->on_pageplaysettings_slot(false, 5, 0, 0);
    play.centre->dispatchTool(static_cast<int>(QUIControls::PagePlayPlay));
    QVERIFY(window->isPagePlayAutoPlaying());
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
    QVERIFY(window->isMaximized());
    QVERIFY(!window->getPlayPageWidget()->isVisible());
    QVERIFY(!window->getPageSwitchWidgetLeft()->isVisible());
    QVERIFY(!window->getPageSwitchWidgetRight()->isVisible());
    QVERIFY(window->getToolWidgetLeft()->isVisible());
    QVERIFY(window->getToolWidgetRight()->isVisible());
    // Ticks after leaving change nothing.
    for (int tick = 0; tick < 10; ++tick)
        window->on_displayCurrentTime_slot();
    QCOMPARE(play.page(), 1);
}

void TestPagePlay::pageListAtEitherEdge_data()
{
    QTest::addColumn<bool>("left");
    QTest::newRow("left") << true;
    QTest::newRow("right") << false;
}

void TestPagePlay::pageListAtEitherEdge()
{
    QFETCH(bool, left);
    PlayWorld play(3);
    play.navigator->onPlayPage();
    MainWindow* window = play.window;
    KtPlayPageWidget* list = window->getPlayPageWidget();
    const int width = list->width();
    if (left)
        emit window->getPageSwitchWidgetLeft()->on_showpagenavigation_signal();
    else
        emit window->getPageSwitchWidgetRight()->on_showpagenavigation_signal();

    QWidget* central = window->centralWidget();
    QVERIFY(list->isVisible());
    QCOMPARE(list->size(), QSize(width, central->height()));
    QCOMPARE(list->pos(), QPoint(left ? 0 : central->width() - width, 0));
    // The bar on the list's side goes, the other one stays to open it there.
    QCOMPARE(window->getPageSwitchWidgetLeft()->isVisible(), !left);
    QCOMPARE(window->getPageSwitchWidgetRight()->isVisible(), left);
}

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

void TestPagePlay::turningAndJumping()
{
    QFETCH(int, start);
    QFETCH(QString, command);
    QFETCH(int, expected);
    PlayWorld play(5);
    play.navigator->setCurrentPage(start - 1);
    QSignalSpy changed(play.navigator, &KtPageNavigationWidget::changePage);
    if (command.startsWith("goto"))
        play.window->onGotoPage(command.section(' ', 1).toInt());
    else
        play.window->on_ChangePage_slot(command == "next");
    QCOMPARE(play.page(), expected);
    QCOMPARE(changed.count(), expected == start ? 0 : 1);
    QCOMPARE(play.board->currentSlide()->getID(), play.navigator->getPageId(expected - 1));
}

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
    normalState.pen.setWidth(3);
    normalState.writingBrushPen.setWidth(4);
    play.board->setMode(mode);
    KtTests::CategoryLines ink("kt.ink");
    play.board->zoomSlide(2.0, play.board->currentSlide());
    const qreal scale = play.board->transform().m11();
    QVERIFY(scale > 1.0);
    // The live stroke is drawn as wide as the finished element will show at this zoom.
    const int width = mode == Q_CANVAS_ENUM::Mode_WritingBrush ? 4 : 3;
    const QString expected = QStringLiteral("%1 pen width: %2").arg(onZoom).arg(int(width * scale));
    QStringList scaled;
    for (const QString& line : ink.lines())
        if (line.contains("ScaleFactor") || line.contains("WidthNormal"))
            scaled << line;
    if (onZoom.isEmpty())
        QCOMPARE(scaled, QStringList());
    else {
        QCOMPARE(scaled.size(), 1);
        QVERIFY2(scaled.first().endsWith(expected), qPrintable(scaled.first()));
    }

    // A page change re-fits the page, which reports its zoom as above; in the pen mode the pen's
    // width is handed on once more, at the new page's zoom.
    ink.clear();
    play.navigator->setCurrentPage(1);
    const qreal pageScale = play.board->transform().m11();
    QStringList widths;
    for (const QString& line : ink.lines())
        if (line.contains("WidthNormal"))
            widths << line;
    if (onPageChange.isEmpty())
        QCOMPARE(widths, QStringList());
    else {
        QCOMPARE(widths.size(), 1);
        const QString line = QStringLiteral("%1 pen width: %2").arg(onPageChange).arg(int(3 * pageScale));
        QVERIFY2(widths.first().endsWith(line), qPrintable(widths.first() + " / " + line));
    }
}

KT_TEST(TestPagePlay)
#include "TestPagePlay.moc"
