// The main window's layout rules: side panels by the side flag, the side toolbars and page switch
// bars, the window states with the restored window's place, the pinned popups across a resize,
// the page re-fit after a size change, and the construction's getters.
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "frames/CustomizedElementFrame.h"
#include "pen/PenTray/KtPenTray1M.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "toolbar/customtools/KtCustomToolsSetting.h"
#include "ktoptionswidget/KtOptionsWidget.h"
#include "pen/PenTray/KtPenTrayManager.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtCaptureSaveDialog.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "widget/KtProgressWidget.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolsWidget.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"

#include "canvas/Board.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Expected widths come from the same scale rule the screen factor feeds, so the rows for different
// screens share one set of unscaled numbers. The factor is read at each call, so call this only
// after the test's MainWindowWorld exists with its screen.
int scaledW(int value)
{
    return KtScaleRule::scaled(value, getScreenWidthFactor());
}

// The height counterpart takes its own factor, because width and height need not scale alike.
// Vertical sizes such as the toolbar's 64 must go through this one.
int scaledH(int value)
{
    return KtScaleRule::scaled(value, getScreenHeightFactor());
}

// Keeps the key code of each press handed to it, in order, and answers false. Modifiers are not
// recorded, so a test sees which key arrived but not what was held with it.
class RecordingTray : public KtPenTray1M
{
public:
    bool keyPressEvent(QKeyEvent* event) override
    {
        keys.append(event->key());
        return false;
    }
    QList<int> keys;
};

// Stands in for the tray manager and hands out whatever tray the test has set. The pointer starts
// null, which lets one test send a key first without a tray and then with one. The tray is not
// owned here.
class TrayManager : public KtPenTrayManager
{
public:
    KtPenTray1M* penTray1M() const override { return tray; }
    KtPenTray1M* tray = nullptr;
};

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row.
// A fresh MainWindowWorld is built in each run, so no layout, flag or open popup carries over from
// one row to the next.
class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void sidePanelsBySideFlag_data();
    void sidePanelsBySideFlag();
    void sideToolbarsAndSwitchBars_data();
    void sideToolbarsAndSwitchBars();
    void windowStates_data();
    void windowStates();
    void restoredWindow_data();
    void restoredWindow();
    void pinnedPopupsSurviveAResize_data();
    void pinnedPopupsSurviveAResize();
    void pageRefitsAfterTheSizeChanged_data();
    void pageRefitsAfterTheSizeChanged();
    void keyPressesGoToTheKeyboardTray();
    void pageChangeRemovesTheRulers();
    void everyPartIsBuilt();
};

// Three screens times two flag values give six rows. The larger and the smaller screen show that
// sizes follow the scale factors while the edges follow only the side flag.
void TestMainWindowLayout::sidePanelsBySideFlag_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("exchanged");
    for (const QRect& screen : {QRect(0, 0, 1920, 1080), QRect(0, 0, 2560, 1440), QRect(0, 0, 1366, 768)})
        for (bool exchanged : {false, true})
            QTest::addRow("%dx%d, side flag %d", screen.width(), screen.height(), exchanged) << screen << exchanged;
}

void TestMainWindowLayout::sidePanelsBySideFlag()
{
    QFETCH(QRect, screen);
    QFETCH(bool, exchanged);
    MainWindowWorld world(screen);
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(screen);
    // The slot toggles the flag rather than setting it: one call takes it from 0 to 1, and the
    // second call at the end of the test takes it back.
    if (exchanged)
        window->getToolsWidget()->on_changetoolsbar_slot();
    QCOMPARE(window->getToolsWidget()->sideFlag(), exchanged ? 1 : 0);
    window->getPagePropertyWidget()->show();
    window->relayoutSidePanels(false);
    window->move(window->pos());
    // Moving a window to where it already stands produces no move event, so one is sent by hand.
    // The checks below therefore also cover the layout done in answer to a move.
    QMoveEvent moved(window->pos(), window->pos());
    QApplication::sendEvent(window, &moved);

    const int W = window->centralWidget()->width();
    // Panels end where the toolbar begins. With a central widget 1080 high and a toolbar 64 high,
    // each panel has to be 1016 high.
    const int panelHeight = window->centralWidget()->height() - window->getToolsWidget()->height();
    QCOMPARE(window->getToolsWidget()->height(), scaledH(64));
    // The menu, resource and tools panels open at one edge, the page panels at the other.
    const auto atEdge = [W](QWidget* panel, bool right) { return panel->x() == (right ? W - panel->width() : 0); };
    // The casts give the braced list one element type. With the flag at 0 these three panels sit
    // at x 0; with it at 1, a panel 340 wide in a central widget 1920 wide sits at 1580.
    for (QWidget* panel : {static_cast<QWidget*>(window->getMenuWidget()), static_cast<QWidget*>(window->getToolsFormWidget()),
                           static_cast<QWidget*>(window->getPageResourceWidget())}) {
        QVERIFY2(atEdge(panel, exchanged), panel->metaObject()->className());
        QCOMPARE(panel->height(), panelHeight);
    }
    // The negated flag is the rule being held: the page panels take the edge the other group has
    // left, so the two groups never open over each other at the same side.
    QVERIFY(atEdge(window->getPagePropertyWidget(), !exchanged));
    QVERIFY(atEdge(window->getPageNavigationWidget(), !exchanged));
    QCOMPARE(window->getPageNavigationWidget()->y(), 0);
    QCOMPARE(window->getMenuWidget()->width(), scaledW(340));
    QCOMPARE(window->getPageResourceWidget()->width(), scaledW(400));
    QCOMPARE(window->getPagePropertyWidget()->size(), QSize(scaledW(340), panelHeight));
    QCOMPARE(window->getPageNavigationWidget()->height(), panelHeight);

    // Exchanging back puts the navigator at the right again.
    if (exchanged) {
        window->getToolsWidget()->on_changetoolsbar_slot();
        // The navigator is checked without another call to relayoutSidePanels, so the toggle
        // itself has to lay it out again.
        QVERIFY(atEdge(window->getPageNavigationWidget(), true));
    }
}

void TestMainWindowLayout::sideToolbarsAndSwitchBars_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("swapped");
    for (const QRect& screen : {QRect(0, 0, 1920, 1080), QRect(0, 0, 2560, 1440)})
        for (bool swapped : {false, true})
            QTest::addRow("%dx%d%s", screen.width(), screen.height(), swapped ? ", swapped" : "") << screen << swapped;
}

void TestMainWindowLayout::sideToolbarsAndSwitchBars()
{
    QFETCH(QRect, screen);
    QFETCH(bool, swapped);
    MainWindowWorld world(screen);
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(screen);
    // Called after the window is shown at its size, since the positions are worked out from the
    // window's width and height.
    window->layoutSideToolBars(swapped);
    const int W = window->width();
    const int H = window->height();
    KtToolWidgetLeft* left = window->getToolWidgetLeft();
    KtToolWidgetRight* right = window->getToolWidgetRight();
    // Widths belong to the toolbar and not to the edge: the left one stays at the scaled 400 and
    // the right one at the scaled 340, even when they have changed places.
    QCOMPARE(left->width(), scaledW(400));
    QCOMPARE(right->width(), scaledW(340));
    // From here on the checks speak of edges, not of names. The cast on one branch is needed
    // because the two toolbar classes differ and the conditional needs a common type.
    QWidget* atLeft = swapped ? static_cast<QWidget*>(right) : left;
    QWidget* atRight = swapped ? static_cast<QWidget*>(left) : right;
    QCOMPARE(atLeft->pos(), QPoint(0, H - atLeft->height()));
    QCOMPARE(atRight->pos(), QPoint(W - atRight->width(), H - atRight->height()));
    KtPagePlayPageSwitchWidget* barLeft = window->getPageSwitchWidgetLeft();
    KtPagePlayPageSwitchWidget* barRight = window->getPageSwitchWidgetRight();
    // The page switch bars do not take part in the swap. Each stays at its own edge, centred
    // vertically, with the half pixel of an odd difference cut off by the integer division.
    QCOMPARE(barLeft->pos(), QPoint(0, (H - barLeft->height()) / 2));
    QCOMPARE(barRight->pos(), QPoint(W - barRight->width(), (H - barRight->height()) / 2));
    // A move or resize keeps the arrangement.
    window->resize(W - 100, H - 100);
    // No second call to layoutSideToolBars is made, so the window must remember the swapped flag
    // and apply it again to the new size.
    QCOMPARE(atLeft->pos(), QPoint(0, window->height() - atLeft->height()));
    QCOMPARE(atRight->x(), window->width() - atRight->width());
}

void TestMainWindowLayout::windowStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("lastState");
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<int>("signalled");
    // The state numbers are Qt's own: 2 is maximized, 4 is full screen. Maximizing shows the tools
    // again and emits the signal once.
    QTest::newRow("maximized") << int(Qt::WindowMaximized) << 2 << QStringList{"visible 1"} << 1;
    QTest::newRow("full screen") << int(Qt::WindowFullScreen) << 4 << QStringList() << 1;
    // A minimized window would be 1, yet 2 is expected: minimizing hides the tools but leaves the
    // recorded state alone and emits nothing. The next row shows that minimized wins when both
    // bits are set.
    QTest::newRow("minimized") << int(Qt::WindowMinimized) << 2 << QStringList{"visible 0"} << 0;
    QTest::newRow("maximized and minimized") << int(Qt::WindowMaximized | Qt::WindowMinimized) << 2
                                             << QStringList{"visible 0"} << 0;
}

void TestMainWindowLayout::windowStates()
{
    QFETCH(int, state);
    QFETCH(int, lastState);
    QFETCH(QStringList, tools);
    QFETCH(int, signalled);
    // Declared before the world so that it outlives it, as locals are destroyed in reverse order,
    // and no call made while the window goes away meets a dead recorder.
    RecordingTools recorded;
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    // A window that fills the screen: the restore rule leaves it where it is.
    window->setGeometry(QRect(0, 0, 1920, 1080));
    QSignalSpy states(window, &MainWindow::on_windowstatechange_signal);
    // Building the window and setting its geometry may already have recorded calls; only those
    // caused by the state change may count.
    recorded.calls.clear();
    window->setWindowState(static_cast<Qt::WindowStates>(state));
    QCOMPARE(recorded.calls, tools);
    QCOMPARE(window->getLastWindowState(), lastState);
    // The centre toolbar holds its own copy of the last state, and the two must agree.
    QCOMPARE(window->getToolWidgetCenter()->recordedWindowState(), lastState);
    QCOMPARE(states.count(), signalled);
    if (signalled) {
        // The bottom dock button stays centred on the bottom edge.
        KtToolButton* bottom = window->getDockButton(CenterToolBottom);
        // Measured from the window's size after the state change, not from the geometry set above.
        // For a window of 1920 by 1080 the button belongs at (924, 1045).
        QCOMPARE(bottom->pos(), QPoint((window->width() - 72) / 2, window->height() - 35));
    }
}

void TestMainWindowLayout::restoredWindow_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("dockSide");
    const QRect first(0, 0, 1920, 1080);
    const QRect second(1920, 0, 1920, 1080);
    // The window is moved when its width is at least half the screen's and less than all of it;
    // 960 of 1920 is the lower limit. In the last column 3 is the bottom dock and 2 the right
    // edge. With side toolbars of 400 and 340, a width of 960 leaves just 220 between them.
    QTest::newRow("half as wide as the screen: to the top right") << first << 960 << true << 2;
    QTest::newRow("wider, toolbar still fits") << first << 1800 << true << 3;
    // The target counts from the screen's own left edge: 1920 + 1920 - 1200 puts the window at x
    // 2640, where leaving out the screen's x would throw it back onto the first screen.
    QTest::newRow("on the second screen it stays on that screen") << second << 1200 << true << 2;
    // One pixel under the limit. The dock stays at 3 although the window is narrower than in the
    // first row, because the toolbar is moved only along with the window.
    QTest::newRow("narrower than half: left where it is") << first << 959 << false << 3;
    QTest::newRow("as wide as the screen: left where it is") << first << 1920 << false << 3;
}

void TestMainWindowLayout::restoredWindow()
{
    QFETCH(QRect, screen);
    QFETCH(int, width);
    QFETCH(bool, moved);
    QFETCH(int, dockSide);
    MainWindowWorld world(QRect(0, 0, 1920, 1080));
    world.start();
    MainWindow* window = world.window.get();
    // The world starts on the first screen and the row's screen is put in its place only now,
    // before the window is shown there, so the restore rule has to look the screen up when it
    // runs.
    KtScreenProbe::setScreenOverride(screen);
    // The offset of 40 and 30 keeps the start away from the corner, so a window that was moved can
    // be told from one that was left. In the first row it goes from (40, 30) to (960, 0).
    world.showAt(QRect(screen.x() + 40, screen.y() + 30, width, 900));
    const QPoint start = window->pos();
    // An open popup serves as a second witness: a move closes it, while a window left in place
    // keeps it open.
    window->showSecondWidget(MainWindow::PopupMenuPanel, false);
    QVERIFY(window->getMenuWidget()->isVisible());

    QSignalSpy states(window, &MainWindow::on_windowstatechange_signal);
    // The event carries the old state. Sent to a window that is in its normal state, it reads as a
    // change from maximized to restored.
    QWindowStateChangeEvent restored(Qt::WindowMaximized);
    QApplication::sendEvent(window, &restored);
    QCOMPARE(states.count(), 0);
    if (moved) {
        QCOMPARE(window->pos(), QPoint(screen.x() + screen.width() - width, screen.y()));
        QVERIFY(!window->getMenuWidget()->isVisible());
        QCOMPARE(window->getLastWindowState(), int(Qt::WindowNoState));
    } else {
        QCOMPARE(window->pos(), start);
        QVERIFY(window->getMenuWidget()->isVisible());
        // Where the window is left alone, the recorded state also stays at maximized; it becomes
        // WindowNoState only together with the move.
        QCOMPARE(window->getLastWindowState(), int(Qt::WindowMaximized));
    }
    // The bottom-docked centre toolbar moves to the right edge when it no longer fits between the
    // side toolbars.
    QCOMPARE(window->getCenterToolPosition(), dockSide);
    QCOMPARE(window->getToolWidgetCenter()->dockPosition(), dockSide);
}

void TestMainWindowLayout::pinnedPopupsSurviveAResize_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("pinned");
    QTest::newRow("pinned pens") << int(MainWindow::PopupPens) << true;
    QTest::newRow("unpinned pens") << int(MainWindow::PopupPens) << false;
    QTest::newRow("pinned shapes") << int(MainWindow::PopupShapes) << true;
    QTest::newRow("unpinned shapes") << int(MainWindow::PopupShapes) << false;
}

void TestMainWindowLayout::pinnedPopupsSurviveAResize()
{
    QFETCH(int, number);
    QFETCH(bool, pinned);
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    window->showSecondWidget(number, false);
    KtFadesWidget* popup = number == MainWindow::PopupPens ? static_cast<KtFadesWidget*>(window->getPensFormWidget())
                                                            : window->getShapesFormWidget();
    QVERIFY(popup->isVisible());
    // Pinning comes after the popup is open and before the resize, which closes an unpinned popup
    // and keeps a pinned one.
    popup->setNailed(pinned);
    const QPoint before = popup->origin();
    window->resize(1600, 900);
    QCOMPARE(popup->isVisible(), pinned);
    QCOMPARE(popup->isNailed(), pinned);
    if (pinned) {
        // Placed again beside its button, which the smaller window moved.
        QVERIFY(popup->origin() != before);
        // The toolbar lists its button positions by number, 7 for the pens and 18 for the shapes.
        // They are read after the resize, since the old positions no longer hold.
        const QPoint button = window->getToolWidgetCenter()->buttonGlobalPositions().value(
            number == MainWindow::PopupPens ? 7 : 18);
        const int dx = number == MainWindow::PopupPens ? -230 : -188;
        // The popup's origin is relative to its parent and the button's position is global, so the
        // origin is mapped first. A pens button at x 700 puts the popup at 470; only x is
        // compared.
        QCOMPARE(popup->parentWidget()->mapToGlobal(popup->origin()).x(), button.x() + dx);
    }
}

void TestMainWindowLayout::pageRefitsAfterTheSizeChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("full screen from the menu") << "full screen";
    QTest::newRow("maximized from the menu") << "maximized";
    QTest::newRow("work area") << "work area";
}

void TestMainWindowLayout::pageRefitsAfterTheSizeChanged()
{
    QFETCH(QString, change);
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    // The board's zoom signal is the visible trace of a re-fit. The spy is attached after start()
    // so that signals from the start are not counted.
    QSignalSpy refits(window->getBoard(), &Board::singal_zoomValueChanged);
    if (change == "full screen")
        window->onMenuFullScreen();
    else if (change == "maximized")
        window->onMenuMaximizedWindow();
    else
        window->onWorkAreaResized(0);
    // The window settles first: one re-fit, 200 ms later, never at once. (A fixed wait before
    // the check would race the timer on a loaded machine.)
    QCOMPARE(refits.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(refits.count() > 0, 10000);
    // The count is remembered instead of being required to be 1, so one re-fit may emit the signal
    // more than once. What must not happen is a further signal later.
    const int once = refits.count();
    // A timer still armed would fire another within its 200 ms.
    QVERIFY(KtTests::timersDueWithinFired(250));
    QCOMPARE(refits.count(), once);
}

void TestMainWindowLayout::keyPressesGoToTheKeyboardTray()
{
    MainWindowWorld world;
    world.start();
    TrayManager trays;
    KtPenTrayManager::setInstanceForTests(&trays);
    // A failing check returns from the test at once, and the guard still takes the manager out.
    // Without it the static instance would go on pointing at a local that no longer exists.
    const auto restore = qScopeGuard([] { KtPenTrayManager::setInstanceForTests(nullptr); });
    QKeyEvent key(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Without a keyboard tray nothing happens.
    QApplication::sendEvent(world.window.get(), &key);
    RecordingTray tray;
    trays.tray = &tray;
    QApplication::sendEvent(world.window.get(), &key);
    // Exactly one key shows both halves: the second press reached the tray, and the first was not
    // kept back and delivered late.
    QCOMPARE(tray.keys, QList<int>{Qt::Key_K});
}

void TestMainWindowLayout::pageChangeRemovesTheRulers()
{
    RecordingTools tools;
    MainWindowWorld world;
    world.start();
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    // Adding the page may record calls of its own, so the list is emptied just before the page
    // change under test.
    tools.calls.clear();
    pages->setCurrentPage(0);
    QCOMPARE(tools.calls, QStringList{"deleteRulerItems"});
}

void TestMainWindowLayout::everyPartIsBuilt()
{
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    QCOMPARE(window->windowTitle(), QStringLiteral("Sprel Pro V2.0"));
    QCOMPARE(window->centralWidget()->layout()->count(), 1);
    // The board is the layout's sole item. The popups are children of the same central widget but
    // outside the layout, so their places have to be set by hand.
    QCOMPARE(window->centralWidget()->layout()->itemAt(0)->widget(), window->getBoard());
    QVERIFY(dynamic_cast<CustomizedElementFrame*>(window->getBoard()->elementFrame()));
    // A window of its own until the pen, the tool at start, lays it over the board.
    QVERIFY(!window->getMultiInkCanvas()->parent() || window->getMultiInkCanvas()->parent() == window->centralWidget());
    QVERIFY(!window->getToolsWidget()->isVisible());
    QVERIFY(window->getToolsWidget()->parent() == nullptr);
    const QList<QWidget*> popups = {
        window->getPageNavigationWidget(), window->getPagePropertyWidget(), window->getPageResourceWidget(),
        window->getPlayPageWidget(), window->getToolsFormWidget(), window->getMenuWidget(),
        window->getShapesFormWidget(), window->getPensFormWidget(), window->getClearFormWidget(),
        window->getCaptureFormWidget(), window->getRoamingFormWidget(), window->getPagePlaySettingsFormsWidget(),
        window->getPagePlayColorWidget(), window->getPageSwitchWidgetLeft(), window->getPageSwitchWidgetRight()};
    for (QWidget* hidden : popups) {
        QVERIFY(hidden);
        // isHidden() is asked rather than isVisible(), because a child of a window that is not
        // shown is never visible, even if it would appear as soon as the window does.
        QVERIFY2(hidden->isHidden(), hidden->metaObject()->className());
        QCOMPARE(hidden->parentWidget(), window->centralWidget());
    }
    for (int side = 0; side < 4; ++side) {
        QCOMPARE(window->getDockButton(side)->parentWidget(), window);
        QVERIFY(window->getDockButton(side)->isHidden());
    }
    QVERIFY(window->getMultiScreenWidget()->parentWidget() == window);
    QVERIFY(window->getCaptureSaveDialog()->parentWidget() == window);
    // These two have no parent, so Qt's parent ownership does not delete them with the window,
    // unlike the two dialogs checked above.
    QVERIFY(window->getOptionsWidget()->parentWidget() == nullptr);
    QVERIFY(window->getCustomToolsSetting()->parentWidget() == nullptr);
    QVERIFY(window->getProgressWidget()->isHidden());
}

KT_TEST(TestMainWindowLayout)
#include "TestMainWindowLayout.moc"
