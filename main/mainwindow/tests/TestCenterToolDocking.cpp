// The main window's share of the centre toolbar: the four dock buttons, choosing an edge, the
// blinking while they are offered, and showing or hiding the three main toolbars together.
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "KtSvgTransformPng.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QTransform>
#include <QtTest>

namespace {

// Both sides of a picture comparison end up as ARGB32, because two QImages of different formats
// count as unequal even when they look the same. The pixmap is taken at the button's own icon
// size, so callers pass that same size to expectedPicture().
QImage iconOf(KtToolButton* button)
{
    return button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The dock picture as the main window makes it for one button: rendered at 35 x 72 and turned
// towards the button's edge.
QImage expectedPicture(const QString& path, int side, const QSize& size)
{
    // Indexed by side in the order left, top, right, bottom. The right edge has rotation 0, so the
    // drawing itself is made for that edge. Top and bottom are quarter turns, which make the 35 x
    // 72 picture 72 wide and 35 high.
    const qreal rotation[4] = {180, 270, 0, 90};
    QPixmap picture = KtSvgTransformPng::instance()->toPixmap(path, QSize(35, 72));
    // The right button gets its icon straight from the path, with no pixmap in between, while the
    // others get the turned pixmap. The two ways can differ in single pixels, and the tests
    // compare whole images, so this branch has to stay in step with how the window builds its
    // icons.
    QIcon icon = side == CenterToolRight ? QIcon(path)
                                         : QIcon(picture.transformed(QTransform().rotate(rotation[side]), Qt::SmoothTransformation));
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Every test builds a MainWindowWorld of its own, so dock position, pinned panels and blink state
// do not carry over from one test or data row to the next.
class TestCenterToolDocking : public QObject
{
    Q_OBJECT

private slots:
    void dockButtonsByScreen_data();
    void dockButtonsByScreen();
    void choosingAnEdge_data();
    void choosingAnEdge();
    void pinnedPanelsStayWhileChoosing();
    void dockButtonsBlink();
    void anotherSenderKeepsTheEdge();
    void mainToolbarsTogether();
};

void TestCenterToolDocking::dockButtonsByScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080);
    QTest::newRow("2560x1440") << QRect(0, 0, 2560, 1440);
    QTest::newRow("1366x768 (never below the design)") << QRect(0, 0, 1366, 768);
}

// Offers the edges on a screen of the row's size and compares the four buttons with rectangles
// worked out from the window's real size. With both factors at 1 in a 1920 x 1080 window, the left
// button is at y (1080 - 72) / 2 = 504 and the right one at x 1920 - 35 = 1885.
void TestCenterToolDocking::dockButtonsByScreen()
{
    QFETCH(QRect, screen);
    MainWindowWorld world(screen);
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(screen);
    window->on_transformcentertool_slot();
    const int W = window->width();
    const int H = window->height();
    // The factors are read only now, after the world has been set up for this row's screen; values
    // read earlier could belong to another screen.
    const int s35w = KtScaleRule::scaled(35, getScreenWidthFactor());
    const int s35h = KtScaleRule::scaled(35, getScreenHeightFactor());
    const int s72w = KtScaleRule::scaled(72, getScreenWidthFactor());
    const int s72h = KtScaleRule::scaled(72, getScreenHeightFactor());
    const QRect expected[4] = {QRect(0, (H - s72h) / 2, s35w, s72h), QRect((W - s72w) / 2, 0, s72w, s35w),
                               QRect(W - s35w, (H - s72h) / 2, s35w, s72h), QRect((W - s72w) / 2, H - s35h, s72w, s35h)};
    for (int side = 0; side < 4; ++side) {
        KtToolButton* button = window->getDockButton(side);
        QCOMPARE(button->geometry(), expected[side]);
        // The icon is as large as the button, so the picture fills it without a margin.
        QCOMPARE(button->iconSize(), expected[side].size());
    }
}

// Gives six rows: from the bottom to left, top and right, and from the left to top, right and
// bottom. Staying at the same edge is left out because that edge's button is not offered, so there
// would be nothing to click.
void TestCenterToolDocking::choosingAnEdge_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const char* names[4] = {"left", "top", "right", "bottom"};
    for (int from : {3, 0})
        for (int to = 0; to < 4; ++to)
            if (to != from)
                QTest::addRow("%s to %s", names[from], names[to]) << from << to;
}

// Walks the whole way a user takes: double-click on the toolbar, click on one of the offered
// buttons, toolbar at its new place. The toolbar and the window each hold the dock position, and
// both must agree at the end.
void TestCenterToolDocking::choosingAnEdge()
{
    QFETCH(int, from);
    QFETCH(int, to);
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    KtToolWidgetCenter* centre = window->getToolWidgetCenter();
    // The starting edge has to be set before the double-click, since it decides which button stays
    // hidden.
    centre->setDockPosition(from);
    // The move handle: the three other edges are offered.
    QTest::mouseDClick(centre, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    for (int side = 0; side < 4; ++side)
        QCOMPARE(window->getDockButton(side)->isVisible(), side != from);
    // The spy is attached after the edges were offered, so the count of one stands for the click
    // alone.
    QSignalSpy chosen(window, &MainWindow::on_transformcentertool_signal);
    QTest::mouseClick(window->getDockButton(to), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<CenterToolPosition>(), static_cast<CenterToolPosition>(to));
    for (int side = 0; side < 4; ++side)
        QVERIFY(!window->getDockButton(side)->isVisible());
    // The toolbar laid itself out for the edge and told the window.
    QCOMPARE(centre->dockPosition(), to);
    QCOMPARE(window->getCenterToolPosition(), to);
    QVERIFY(!centre->isHighlighted());
    const QRect place = centre->geometry();
    // Each case checks the coordinate that runs across the chosen edge. QRect::right() is x +
    // width - 1, hence the final - 1: on the right the toolbar ends at 1920 - 72 + 68 = 1916, so
    // right() is 1915. At the bottom it starts at y 1080 - 97 + 32 = 1015.
    switch (to) {
    case CenterToolLeft: QCOMPARE(place.x(), 5); break;
    case CenterToolTop: QCOMPARE(place.y(), 0); break;
    case CenterToolRight: QCOMPARE(place.right(), 1920 - 72 + 68 - 1); break;
    default: QCOMPARE(place.y(), 1080 - 97 + 32); break;
    }
}

// Offering the edges and choosing one clear the window differently: the first hides the panels
// that are not pinned, the second also hides the pens and shapes popups although they are pinned.
// The page resource panel stays through both.
void TestCenterToolDocking::pinnedPanelsStayWhileChoosing()
{
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    // The casts bring the two popups to their common base, because the initializer list of the
    // loop needs a single element type.
    for (KtFadesWidget* form : {static_cast<KtFadesWidget*>(window->getPensFormWidget()),
                                static_cast<KtFadesWidget*>(window->getShapesFormWidget())}) {
        form->show();
        form->setNailed(true);
    }
    window->getPageResourceWidget()->show();
    window->getPageResourceWidget()->setNailed(true);
    // The menu and the page navigation are shown without being pinned. They are the counterpart
    // that must vanish; without them a slot that hides nothing would pass the first half.
    window->getMenuWidget()->show();
    window->getPageNavigationWidget()->show();
    window->on_transformcentertool_slot();
    QVERIFY(window->getPensFormWidget()->isVisible());
    QVERIFY(window->getShapesFormWidget()->isVisible());
    QVERIFY(window->getPageResourceWidget()->isVisible());
    QVERIFY(!window->getMenuWidget()->isVisible());
    QVERIFY(!window->getPageNavigationWidget()->isVisible());
    // Choosing an edge takes the pinned drawing popups away.
    window->on_centertooloftop_slot();
    QVERIFY(!window->getPensFormWidget()->isVisible());
    QVERIFY(!window->getShapesFormWidget()->isVisible());
    QVERIFY(window->getPageResourceWidget()->isVisible());
}

// Follows the pictures through start-up, two blinks and the stop. Timing is checked only from
// below, with a generous 10 s limit above, so a slow machine does not fail the test.
void TestCenterToolDocking::dockButtonsBlink()
{
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    const QString first = QStringLiteral(":/svg/images/svg/bg_toolmove.svg");
    const QString second = QStringLiteral(":/svg/images/svg/bg_toolmove1.svg");
    // If the two pictures rendered alike, every later comparison would hold without any blinking,
    // so their difference is made certain first.
    QVERIFY(expectedPicture(first, 0, QSize(35, 72)) != expectedPicture(second, 0, QSize(35, 72)));
    for (int side = 0; side < 4; ++side)
        QCOMPARE(iconOf(window->getDockButton(side)), expectedPicture(first, side, window->getDockButton(side)->iconSize()));
    // Started before the slot, so the measured time covers the whole first interval and can only
    // come out longer than it, never shorter.
    QElapsedTimer clock;
    clock.start();
    window->on_transformcentertool_slot();
    // Every 500 ms the other picture (a coarse timer may be 5 % early); the first blink after
    // start-up shows the second one.
    QCOMPARE(iconOf(window->getDockButton(CenterToolLeft)), expectedPicture(first, 0, QSize(35, 72)));
    QTRY_COMPARE_WITH_TIMEOUT(iconOf(window->getDockButton(CenterToolLeft)), expectedPicture(second, 0, QSize(35, 72)), 10000);
    // 475 is 500 ms less the 5 % that a coarse timer may be early.
    QVERIFY2(clock.elapsed() >= 475, qPrintable(QString::number(clock.elapsed())));
    // No events are handled between the wait above and this loop, so all four buttons must have
    // changed in the same blink.
    for (int side = 0; side < 4; ++side)
        QCOMPARE(iconOf(window->getDockButton(side)), expectedPicture(second, side, window->getDockButton(side)->iconSize()));
    QTRY_COMPARE_WITH_TIMEOUT(iconOf(window->getDockButton(CenterToolLeft)), expectedPicture(first, 0, QSize(35, 72)), 10000);
    // A chosen edge stops the blinking: the next blink would have come within 500 ms.
    window->on_centertoolofbottom_slot();
    // What the button shows right after the choice serves as the reference, so the check asks only
    // that the picture no longer changes, not which of the two it is.
    const QImage settled = iconOf(window->getDockButton(CenterToolLeft));
    QVERIFY(KtTests::timersDueWithinFired(500));
    QCOMPARE(iconOf(window->getDockButton(CenterToolLeft)), settled);
}

// on_centertool_slot() goes by the object that sent the signal, so it is reached here through real
// connections; a direct call would have no sender.
void TestCenterToolDocking::anotherSenderKeepsTheEdge()
{
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    QSignalSpy chosen(window, &MainWindow::on_transformcentertool_signal);
    // Sent by something that is no dock button: the move still ends, at the current edge.
    QTimer other;
    // A zero timer fires once the event loop runs, which the QTRY_COMPARE below sees to. Being
    // single-shot, it cannot add further signals to the count.
    other.setSingleShot(true);
    connect(&other, SIGNAL(timeout()), window, SLOT(on_centertool_slot()));
    other.start(0);
    QTRY_COMPARE(chosen.count(), 1);
    // The bottom is where the toolbar stands after start(), as no edge has been chosen in this
    // test.
    QCOMPARE(chosen.at(0).at(0).value<CenterToolPosition>(), CenterToolBottom);
    // Sent by the left dock button: the left edge.
    KtToolButton* left = window->getDockButton(CenterToolLeft);
    // Drops the button's existing connections to the window. Otherwise one click could also run
    // its usual slot, and the count below would no longer speak for on_centertool_slot() alone.
    left->disconnect(window);
    connect(left, SIGNAL(clicked()), window, SLOT(on_centertool_slot()));
    left->click();
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.last().at(0).value<CenterToolPosition>(), CenterToolLeft);
}

// The page navigation is opened as well, to show that hiding the main toolbars leaves other panels
// alone.
void TestCenterToolDocking::mainToolbarsTogether()
{
    MainWindowWorld world;
    world.start();
    MainWindow* window = world.window.get();
    world.showAt(QRect(0, 0, 1920, 1080));
    window->getPageNavigationWidget()->show();
    window->setMainToolbarsVisible(false);
    QVERIFY(!window->getToolWidgetLeft()->isVisible());
    QVERIFY(!window->getToolWidgetCenter()->isVisible());
    QVERIFY(!window->getToolWidgetRight()->isVisible());
    QVERIFY(window->getPageNavigationWidget()->isVisible());
    window->setMainToolbarsVisible(true);
    QVERIFY(window->getToolWidgetLeft()->isVisible() && window->getToolWidgetCenter()->isVisible()
            && window->getToolWidgetRight()->isVisible());
}

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file; without
// it the class's meta-object code would be missing at link time.
KT_TEST(TestCenterToolDocking)
#include "TestCenterToolDocking.moc"
