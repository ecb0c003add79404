// Dragging pages and groups in the page tree, the drop line, the drag's auto-scroll, foreign drops
// refused, and the two-finger scroll.
#include "PageTreeWorld.h"

#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeDragData.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"

#include "KtTestRegistry.h"

#include <QApplication>
#include <QDrag>
#include <QFrame>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Presses on the row and moves the pointer far enough to start its drag.
void pressAndStartDrag(PageTreeWorld& world, const QPoint& press, const QPoint& start)
{
    // The press makes the row the source of the drag; the move that follows begins it once the
    // pointer is far enough from this point.
    world.sendMouse(QEvent::MouseButtonPress, press, Qt::LeftButton);
    // The whole drag runs inside this call: the tree hands its QDrag to duringDrag, and what the
    // test plays there, up to the drop, is over when the call returns.
    world.sendMouse(QEvent::MouseMove, start, Qt::LeftButton);
}

// The drag's events at each of the points, in order; the last point gets the drop too.
struct DragPath
{
    // At least one point is needed, as the first is used for entering and the last for the drop.
    QList<QPoint> points;
    // With false the pointer leaves the tree after the last point, as in a drag that is given up.
    bool drop = true;
    // Seen at the last move: whether the drop line showed, and where its middle was.
    bool lineShown = false;
    // Comparable with the edges that visualItemRect gives.
    int lineY = 0;
};

// Plays the events a real drag would bring, straight to the viewport: one enter, a move for each
// point, then a drop or a leave. They carry the running drag's own data, since the tree refuses
// data that are not its drag's.
void runDrag(PageTreeWorld& world, QDrag* drag, DragPath& path)
{
    QWidget* viewport = world.tree.viewport();
    QDragEnterEvent enter(path.points.first(), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    for (const QPoint& p : path.points) {
        QDragMoveEvent move(p, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
    }
    // Read before the drop or the leave, because the line is hidden once the drag has left the
    // tree.
    path.lineShown = world.dropLine()->isVisible();
    path.lineY = world.dropLine()->y() + 15;   // the 10-pixel line on the frame's middle
    if (!path.drop) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
        return;
    }
    QDropEvent drop(path.points.last(), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
}

// Drags the row `id` along the path (points relative to rows).
DragPath drag(PageTreeWorld& world, const QString& id, QList<QPoint> points, bool drop = true)
{
    DragPath path{points, drop};
    // The callback refers to the local path, which is sound because the drag has ended before this
    // function returns.
    world.tree.duringDrag = [&](QDrag* running) { runDrag(world, running, path); };
    const QPoint press = world.spot(id, Spot::UpperHalf) + QPoint(0, 20);
    // One pixel more than the toolkit's drag distance, the shortest move that certainly starts a
    // drag.
    pressAndStartDrag(world, press, press + QPoint(0, QApplication::startDragDistance() + 1));
    // Cleared so that a later drag cannot call back into a path that no longer exists.
    world.tree.duringDrag = nullptr;
    return path;
}

} // namespace

// No real drag loop runs here. The tree in PageTreeWorld counts its drags and passes each to the
// duringDrag callback, where a test plays the events and can look at the tree in mid-drag. Results
// are read from the drop line, from shape(), which lists the pages of a flat tree or the groups
// with their pages in brackets, and from the log. Drop points taken before the drag hold for page
// drags; a group drag collapses the groups and moves the rows.
class TestPageTreeDragDrop : public QObject
{
    Q_OBJECT

private slots:
    void pageDrops_data();
    void pageDrops();
    void belowTheListAfterAnUpperHalf();
    void groupDrops_data();
    void groupDrops();
    void pageDropSignalOrder();
    void lineSitsOnTheRowEdge();
    void groupDropKeepsPagesAndStates();
    void cancelledGroupDragLeavesGroupsCollapsed();
    void foreignDropsRefused();
    void pressedRowForgottenOnReleaseAndRemoval();
    void autoScrollFactors();
    void twoFingersScrollOneDoesNot();
    void checkModeBlocksPressAndDrag();
};

void TestPageTreeDragDrop::pageDrops_data()
{
    QTest::addColumn<QList<int>>("groups");   // empty: four flat pages
    QTest::addColumn<QStringList>("collapsed");
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("where");
    // Whether the drop line shows. It stands for a real move as well: where it is false, the
    // expected shape is the one before the drag.
    QTest::addColumn<bool>("line");
    QTest::addColumn<QString>("shape");
    const QString flat = "p1 p2 p3 p4";
    const QList<int> none;
    // Plain ints, so the table needs no meta type for Spot; the tests turn them back into a Spot.
    const int upper = int(Spot::UpperHalf), lower = int(Spot::LowerHalf), below = int(Spot::BelowTheList);
    // The upper half means the place before the row. Before p3 is where p2 already lies, so there
    // is nothing to move; the lower half of p1 names that same place from above.
    QTest::newRow("flat, upper half of the page below") << none << QStringList() << "p2" << "p3" << upper << false << flat;
    QTest::newRow("flat, lower half of the page above") << none << QStringList() << "p2" << "p1" << lower << false << flat;
    QTest::newRow("flat, onto itself") << none << QStringList() << "p2" << "p2" << lower << false << flat;
    QTest::newRow("flat, lower half of the page below: they change places")
        << none << QStringList() << "p2" << "p3" << lower << true << "p1 p3 p2 p4";
    // The first place can be reached only through the upper half of the first page, as no row lies
    // above it.
    QTest::newRow("flat, upper half of the first page") << none << QStringList() << "p3" << "p1" << upper << true << "p3 p1 p2 p4";
    QTest::newRow("flat, below the list") << none << QStringList() << "p1" << "" << below << true << "p2 p3 p4 p1";
    // g1 holds p1 and p2, g2 is empty, and g3 holds p3 and p4.
    const QList<int> three{2, 0, 2};
    QTest::newRow("grouped, another group's page") << three << QStringList() << "p1" << "p3" << lower << true
                                                   << "g1[p2] g2[] g3[p3 p1 p4]";
    // Over a header the half does not choose the place. An expanded group takes the page in front,
    // next to the header, and a collapsed one takes it at its end.
    QTest::newRow("grouped, expanded header: first page") << three << QStringList() << "p4" << "g1" << upper << true
                                                          << "g1[p4 p1 p2] g2[] g3[p3]";
    QTest::newRow("grouped, collapsed header: last page") << three << QStringList{"g3"} << "p1" << "g3" << upper
                                                          << true << "g1[p2] g2[] g3[p3 p4 p1]";
    QTest::newRow("grouped, empty group's header") << three << QStringList() << "p2" << "g2" << lower << true
                                                   << "g1[p1] g2[p2] g3[p3 p4]";
    // p1 is the first page of g1 already, so its own header offers it no new place.
    QTest::newRow("grouped, own expanded header with the first page") << three << QStringList() << "p1" << "g1" << upper
                                                                      << false << "g1[p1 p2] g2[] g3[p3 p4]";
    QTest::newRow("grouped, below the list, last group collapsed")
        << three << QStringList{"g3"} << "p1" << "" << below << true << "g1[p2] g2[] g3[p3 p4 p1]";
}

void TestPageTreeDragDrop::pageDrops()
{
    QFETCH(QList<int>, groups);
    QFETCH(QStringList, collapsed);
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(int, where);
    QFETCH(bool, line);
    QFETCH(QString, shape);
    PageTreeWorld world;
    // High enough for all rows to be in view without scrolling: three headers and four pages need
    // 3 x 52 + 4 x 200 = 956 pixels. The drop points then lie inside the viewport.
    world.tree.resize(world.tree.width(), 1000);
    if (groups.isEmpty())
        world.addFlatPages(4);
    else
        world.addGroups(groups);
    for (const QString& id : collapsed)
        world.tree.collapseItem(world.item(id));
    // The drop point is worked out before the drag starts, so the rows must have their final
    // places by now.
    world.settle();
    const DragPath path = drag(world, dragged, {world.spot(target, Spot(where))});
    QCOMPARE(path.lineShown, line);
    // After the drop every group is laid out afresh; compare without the collapsed marks.
    QCOMPARE(world.shape().remove('-'), shape);
    QCOMPARE(world.tree.drags, 1);
    const QStringList log = world.takeLog();
    if (line) {
        // A move is reported once, and the moved page becomes the current one.
        QVERIFY(log.filter("movePage").size() == 1);
        QCOMPARE(world.current(), dragged);
    } else {
        // Without a move the drag still sends its closing pair, with nothing between the two.
        QCOMPARE(log.mid(log.size() - 2), (QStringList{"moveChangePage 1", "moveChangePage 0"}));
    }
}

void TestPageTreeDragDrop::belowTheListAfterAnUpperHalf()
{
    // Over the upper half of the last page, then below the list: the line shows below the last
    // page, and the page lands there.
    PageTreeWorld world;
    world.tree.resize(world.tree.width(), 1000);
    world.addFlatPages(3);
    const DragPath path =
        drag(world, "p1", {world.spot("p3", Spot::UpperHalf), world.spot("", Spot::BelowTheList)});
    QVERIFY(path.lineShown);
    // This runs after the drop, when p1 is the third row. The rows are equally high, so its lower
    // edge is where that of p3 was when the line was read.
    QCOMPARE(path.lineY, world.tree.visualItemRect(world.tree.topLevelItem(2)).bottom());
    QCOMPARE(world.shape(), QStringLiteral("p2 p3 p1"));
}

void TestPageTreeDragDrop::groupDrops_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("where");
    // As for pages, false goes with an order that stays as it was.
    QTest::addColumn<bool>("line");
    QTest::addColumn<QString>("order");
    const int upper = int(Spot::UpperHalf), lower = int(Spot::LowerHalf), below = int(Spot::BelowTheList);
    QTest::newRow("lower half of the group above") << "g2" << "g1" << lower << false << "g1 g2 g3";
    QTest::newRow("upper half of the group below") << "g2" << "g3" << upper << false << "g1 g2 g3";
    QTest::newRow("onto itself") << "g2" << "g2" << upper << false << "g1 g2 g3";
    QTest::newRow("lower half of the group below") << "g2" << "g3" << lower << true << "g1 g3 g2";
    QTest::newRow("upper half of the first group") << "g3" << "g1" << upper << true << "g3 g1 g2";
    QTest::newRow("below the list") << "g1" << "" << below << true << "g2 g3 g1";
}

void TestPageTreeDragDrop::groupDrops()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(int, where);
    QFETCH(bool, line);
    QFETCH(QString, order);
    PageTreeWorld world;
    // g1 holds p1, g2 holds p2 and p3, and g3 holds p4. The differing sizes let the page count
    // tell g2 apart after the drop.
    world.addGroups({1, 2, 1});
    // The spots are taken while the drag runs: every group is collapsed then.
    DragPath path;
    // The path is filled in here because the headers move together when the groups collapse; a
    // point taken before the drag would hit another row or none.
    world.tree.duringDrag = [&](QDrag* running) {
        path.points = {world.spot(target, Spot(where))};
        runDrag(world, running, path);
    };
    // The header is 52 pixels high, so 10 pixels further down is still on it.
    const QPoint press = world.spot(dragged, Spot::UpperHalf) + QPoint(0, 10);
    pressAndStartDrag(world, press, press + QPoint(0, 20));
    QCOMPARE(path.lineShown, line);
    QStringList groups;
    for (int top = 0; top < world.tree.topLevelItemCount(); ++top)
        groups.append(world.tree.topLevelItem(top)->data(0, Qt::WhatsThisRole).toString());
    QCOMPARE(groups.join(' '), order);
    // The group has kept its two pages, whether it was moved or others moved around it.
    QCOMPARE(world.tree.topLevelItem(groups.indexOf("g2"))->childCount(), 2);
    // Looked at after a real move only; the state after a drop that moves nothing is left open
    // here.
    if (line) {
        // Every group opens again as it was before the drag.
        QCOMPARE(world.shape().count('-'), 0);
    }
}

void TestPageTreeDragDrop::pageDropSignalOrder()
{
    PageTreeWorld world;
    world.addGroups({2, 1});
    world.settle();
    world.select("p1");
    const QPoint press = world.spot("p1", Spot::UpperHalf) + QPoint(0, 20);
    world.sendMouse(QEvent::MouseButtonPress, press, Qt::LeftButton);
    // Throws away what the press logged, so the list below begins with the drag.
    world.takeLog();
    DragPath path{{world.spot("p3", Spot::LowerHalf)}};
    world.tree.duringDrag = [&](QDrag* running) { runDrag(world, running, path); };
    world.sendMouse(QEvent::MouseMove, press + QPoint(0, 30), Qt::LeftButton);
    // The new row is the fourth page until the dragged row goes.
    QCOMPARE(world.takeLog(), (QStringList{"moveChangePage 1", "changePageCount 1 4", "changePage p1",
                                           "changePageCount 4 4", "movePage g1 0 p1 g2", "changePageCount 3 3",
                                           "moveChangePage 0"}));
    QCOMPARE(world.shape(), QStringLiteral("g1[p2] g2[p3 p1]"));
    // The page's row was made anew for the drop, and the new one has to show the tool box as the
    // current page's row.
    QVERIFY(world.pageRow("p1")->isToolBoxVisible());
}

void TestPageTreeDragDrop::lineSitsOnTheRowEdge()
{
    PageTreeWorld world;
    world.addFlatPages(3);
    // Taken before the drags; they all leave the tree without a drop, so the row stays there.
    const QRect p2 = world.tree.visualItemRect(world.item("p2"));
    DragPath above = drag(world, "p1", {world.spot("p3", Spot::UpperHalf)}, false);
    // The upper half puts the line on the row's top edge, and the lower half, further down, on its
    // bottom edge.
    QCOMPARE(above.lineY, world.tree.visualItemRect(world.item("p3")).top());
    DragPath lower = drag(world, "p2", {world.spot("p1", Spot::LowerHalf)}, false);
    QVERIFY(!lower.lineShown);   // p2 would land where it is
    DragPath below = drag(world, "p1", {world.spot("p2", Spot::LowerHalf)}, false);
    QVERIFY(below.lineShown);
    QCOMPARE(below.lineY, p2.bottom());
    QVERIFY(world.dropLine()->isHidden());   // the drag left the tree
    QCOMPARE(world.shape(), QStringLiteral("p1 p2 p3"));
}

void TestPageTreeDragDrop::groupDropKeepsPagesAndStates()
{
    PageTreeWorld world;
    world.tree.resize(world.tree.width(), 1000);
    // g1 holds p1, g2 is empty and g3 holds p2 and p3. With g2 collapsed by hand there is one
    // group that must not be opened after the drop.
    world.addGroups({1, 0, 2});
    world.tree.collapseItem(world.item("g2"));
    world.select("p3");
    // Starts as false and is set inside the callback, so a drag that never runs fails the test
    // too.
    bool allCollapsedDuringDrag = false;
    DragPath path;
    world.tree.duringDrag = [&](QDrag* running) {
        allCollapsedDuringDrag = true;
        for (int top = 0; top < world.tree.topLevelItemCount(); ++top)
            allCollapsedDuringDrag = allCollapsedDuringDrag && !world.tree.topLevelItem(top)->isExpanded();
        path.points = {world.spot("g1", Spot::UpperHalf)};
        runDrag(world, running, path);
    };
    const QPoint press = world.spot("g3", Spot::UpperHalf) + QPoint(0, 10);
    pressAndStartDrag(world, press, press + QPoint(0, 20));
    QVERIFY(allCollapsedDuringDrag);
    QVERIFY(path.lineShown);
    // g1 and g3 were open before the drag and open again; g2 was collapsed and stays so.
    QCOMPARE(world.shape(), QStringLiteral("g3[p2 p3] g1[p1] g2-[]"));
    QCOMPARE(world.current(), QStringLiteral("p3"));
    // g3 now leads the tree, so its first page has become page 1.
    QCOMPARE(world.pageRow("p2")->getPageNumber(), 1);
    const QStringList log = world.takeLog();
    // The signal names the group and 2, its place before the drag.
    QCOMPARE(log.filter("moveGroup"), QStringList{"moveGroup g3 2"});
    QCOMPARE(log.last(), QStringLiteral("moveChangePage 0"));
}

void TestPageTreeDragDrop::cancelledGroupDragLeavesGroupsCollapsed()
{
    PageTreeWorld world;
    world.addGroups({1, 1});
    // g1 is the topmost header and keeps its place when the groups collapse, so its point may be
    // taken before the drag here.
    DragPath path = drag(world, "g2", {world.spot("g1", Spot::UpperHalf)}, false);
    QVERIFY(path.lineShown);
    // Both groups were open at the start. Leaving the tree does not open them again; a drop that
    // moves a group does.
    QCOMPARE(world.shape(), QStringLiteral("g1-[p1] g2-[p2]"));
    QVERIFY(world.takeLog().filter("moveGroup").isEmpty());
}

void TestPageTreeDragDrop::foreignDropsRefused()
{
    PageTreeWorld world;
    world.addFlatPages(3);
    world.select("p1");
    // Another view's drag in the same format: bytes that are no page of this tree. Refused on
    // entering, the toolkit delivers it no move and no drop.
    const std::unique_ptr<QMimeData> foreign(
        KtPageTreeDragData::toMimeData(KtPageDragData{QPixmap(), QString(), "p1", "n", 0}));
    const QPoint at = world.spot("p3", Spot::LowerHalf);
    QDragEnterEvent enter(at, Qt::MoveAction, foreign.get(), Qt::LeftButton, {});
    QApplication::sendEvent(world.tree.viewport(), &enter);
    // An enter event that is not accepted tells the toolkit to send this drag no further here.
    QVERIFY(!enter.isAccepted());

    // While the tree's own drag runs and its line shows a move, data that are not its drag's
    // are refused: a move and a drop of them change nothing.
    bool lineShown = false;
    world.tree.duringDrag = [&](QDrag* running) {
        // The tree's own data come first and bring up the line, so there is a valid target when
        // the foreign data arrive. Their refusal is then due to the data and not to a missing
        // place to drop.
        QDragEnterEvent ownEnter(at, Qt::MoveAction, running->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(world.tree.viewport(), &ownEnter);
        QDragMoveEvent own(at, Qt::MoveAction, running->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(world.tree.viewport(), &own);
        lineShown = world.dropLine()->isVisible();
        QDragMoveEvent otherMove(at, Qt::MoveAction, foreign.get(), Qt::LeftButton, {});
        QApplication::sendEvent(world.tree.viewport(), &otherMove);
        // Inside the lambda a failed QVERIFY returns from the lambda alone; the failure is still
        // recorded and the test goes on after the drag.
        QVERIFY(!otherMove.isAccepted());
        world.takeLog();
        QDropEvent other(at, Qt::MoveAction, foreign.get(), Qt::LeftButton, {});
        QApplication::sendEvent(world.tree.viewport(), &other);
        QVERIFY(!other.isAccepted());
    };
    const QPoint press = world.spot("p1", Spot::UpperHalf);
    pressAndStartDrag(world, press, press + QPoint(0, 30));
    // Also proves that the callback ran, without which the unchanged order below would mean
    // nothing.
    QVERIFY(lineShown);
    QCOMPARE(world.shape(), QStringLiteral("p1 p2 p3"));
    // The closing pair of a drag with no movePage in it: the foreign drop moved nothing.
    QCOMPARE(world.takeLog(), (QStringList{"moveChangePage 1", "moveChangePage 0"}));
}

void TestPageTreeDragDrop::pressedRowForgottenOnReleaseAndRemoval()
{
    PageTreeWorld world;
    world.addFlatPages(4);
    const QPoint target = world.spot("p4", Spot::LowerHalf);
    bool lineShown = false;
    // Plays a drag up to the point where the line shows, lets the given step happen, and then
    // drops at the same point. The step comes between the move and the drop, so the tree has to
    // notice it at the drop.
    const auto dropAfter = [&](const std::function<void()>& meanwhile) {
        // The step is copied into the callback: the function object passed in is a temporary that
        // is gone when the drag starts. The other names live as long as the test and are held by
        // reference.
        world.tree.duringDrag = [&, meanwhile](QDrag* running) {
            QDragEnterEvent enter(target, Qt::MoveAction, running->mimeData(), Qt::LeftButton, {});
            QApplication::sendEvent(world.tree.viewport(), &enter);
            QDragMoveEvent move(target, Qt::MoveAction, running->mimeData(), Qt::LeftButton, {});
            QApplication::sendEvent(world.tree.viewport(), &move);
            lineShown = world.dropLine()->isVisible();
            // Runs while the source row is still the pressed one and the tree has a drop place
            // ready.
            meanwhile();
            QDropEvent drop(target, Qt::MoveAction, running->mimeData(), Qt::LeftButton, {});
            QApplication::sendEvent(world.tree.viewport(), &drop);
        };
    };
    // A release during the drag: the drop that follows has no source.
    dropAfter([&] { world.sendMouse(QEvent::MouseButtonRelease, target, Qt::NoButton); });
    QPoint press = world.spot("p1", Spot::UpperHalf);
    pressAndStartDrag(world, press, press + QPoint(0, 30));
    QVERIFY(lineShown);
    // Although the line had shown a move, the order is unchanged.
    QCOMPARE(world.shape(), QStringLiteral("p1 p2 p3 p4"));

    // The dragged row deleted during the drag: the drop moves nothing and touches no deleted row.
    dropAfter([&] { world.tree.onDeleteItem(); });
    // The press makes p2 the current page, and so it is the one that onDeleteItem removes in
    // mid-drag.
    press = world.spot("p2", Spot::UpperHalf);
    pressAndStartDrag(world, press, press + QPoint(0, 30));
    QVERIFY(lineShown);
    // p2 is gone through the deletion alone; the drop has not put it back.
    QCOMPARE(world.shape(), QStringLiteral("p1 p3 p4"));
    QVERIFY(world.takeLog().filter("movePage").isEmpty());
}

void TestPageTreeDragDrop::autoScrollFactors()
{
    PageTreeWorld world;
    // The scroll factors depend on the tree's height and on the slider's range, so both are fixed
    // here and confirmed below.
    world.tree.resize(world.tree.width(), 600);
    world.addFlatPages(9);   // 1800 pixels of rows in a 600-pixel tree: the slider goes to 1200
    QScrollBar* bar = world.tree.verticalScrollBar();
    QCOMPARE(world.tree.height(), 600);
    QCOMPARE(bar->maximum(), 1200);
    // The drag starts at y = 200 with the slider at 300: up factor 300 / 200 -> 2, down factor
    // 900 / 400 -> 3.
    QList<int> values;
    world.tree.duringDrag = [&](QDrag* running) {
        QDragEnterEvent enter(QPoint(50, 200), Qt::MoveAction, running->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(world.tree.viewport(), &enter);
        // Each move scrolls by its distance from the move before: 210 is 10 pixels down from the
        // start at 200, then 200 and 190 are 10 pixels up each. The first of these comes back to
        // the start point, which already counts as scrolling up.
        for (int y : {210, 200, 190}) {
            QDragMoveEvent move(QPoint(50, y), Qt::MoveAction, running->mimeData(), Qt::LeftButton, {});
            QApplication::sendEvent(world.tree.viewport(), &move);
            values.append(bar->value());
            // Set back so that each step is measured from 300 by itself.
            bar->setValue(300);
        }
    };
    // Before the drag, because the factors come from where the slider stands when it starts. Both
    // quotients are rounded up: 1.5 gives 2 and 2.25 gives 3.
    bar->setValue(300);
    pressAndStartDrag(world, QPoint(50, 190), QPoint(50, 200));
    // 10 pixels down scrolls 30; 10 pixels up, at or above the start point, scrolls 20 back.
    QCOMPARE(values, (QList<int>{330, 280, 280}));
}

void TestPageTreeDragDrop::twoFingersScrollOneDoesNot()
{
    PageTreeWorld world;
    world.addFlatPages(12);
    world.settle();
    QScrollBar* bar = world.tree.verticalScrollBar();
    bar->setValue(100);
    static QTouchDevice* const device = QTest::createTouchDevice();   // the toolkit keeps it
    QWidget* viewport = world.tree.viewport();

    // Each statement sends one touch event, when its temporary object is destroyed at the end of
    // the line. Points chained in one statement therefore travel together.
    QTest::touchEvent(viewport, device).press(0, QPoint(100, 400), viewport);
    QTest::touchEvent(viewport, device).move(0, QPoint(100, 300), viewport);
    QTest::touchEvent(viewport, device).release(0, QPoint(100, 300), viewport);
    // One finger moved by 100 pixels and the slider has not followed.
    QCOMPARE(bar->value(), 100);

    QTest::touchEvent(viewport, device).press(0, QPoint(100, 400), viewport);
    // The second finger comes down while the first rests, which turns the touch into a scroll.
    QTest::touchEvent(viewport, device).move(0, QPoint(100, 400), viewport).press(1, QPoint(160, 400), viewport);
    // 20 pixels upward here and 30 more on the next line, 50 in all, which moves the slider from
    // 100 to 150.
    QTest::touchEvent(viewport, device).move(0, QPoint(100, 380), viewport).move(1, QPoint(160, 380), viewport);
    QTest::touchEvent(viewport, device).move(0, QPoint(100, 350), viewport).move(1, QPoint(160, 350), viewport);
    // While two fingers scroll, the mouse neither selects nor drags.
    const QString before = world.current();
    // Sent before the fingers are lifted, so it falls into the running scroll.
    world.sendMouse(QEvent::MouseButtonPress, QPoint(100, 60), Qt::LeftButton);
    QCOMPARE(world.current(), before);
    QTest::touchEvent(viewport, device).release(0, QPoint(100, 350), viewport).release(1, QPoint(160, 350), viewport);
    QCOMPARE(bar->value(), 150);   // a swipe upward by 50 shows 50 pixels further down the pages
}

void TestPageTreeDragDrop::checkModeBlocksPressAndDrag()
{
    PageTreeWorld world;
    world.addFlatPages(3);
    world.select("p1");
    world.tree.setCheckMode(true, 0);
    // The press is on p2 while p1 is current, so a press that got through would show as a change
    // of page.
    const QPoint press = world.spot("p2", Spot::UpperHalf);
    pressAndStartDrag(world, press, press + QPoint(0, 40));
    QCOMPARE(world.current(), QStringLiteral("p1"));
    // The move of 40 pixels would start a drag outside check mode.
    QCOMPARE(world.tree.drags, 0);
    // Empty since select: neither entering the check mode nor the blocked press and move sent
    // anything.
    QCOMPARE(world.takeLog(), QStringList());
}

KT_TEST(TestPageTreeDragDrop)
#include "TestPageTreeDragDrop.moc"
