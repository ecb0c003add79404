// The page tree's rows, numbering, current page, group headers, check mode, row width and the
// page pictures it renders for its rows.
#include "PageTreeWorld.h"

#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"

#include "utils/ScreenScale.h"

#include "canvas/Slide.h"

#include "KtTestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QScrollBar>
#include <QtTest>

// Drives a page tree inside a PageTreeWorld that is built afresh in each test, so no state passes
// between them. A test fills the world with groups or flat pages, acts by calling the tree or
// clicking a row widget, and reads the result from the rows, from the world's log of the tree's
// signals or from the picture files in its slides folder. The log keeps the order of the signals,
// and select leaves nothing in it, so a list compared after select holds what the tested step
// sent. Page ids run on through the groups: sizes 2 and 1 give p1 and p2 in g1, and p3 in g2.
class TestPageTree : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void numbering_data();
    void numbering();
    void currentPage();
    void headerClickKeepsThePage();
    void checkPolicies_data();
    void checkPolicies();
    void aggregatedCheckState_data();
    void aggregatedCheckState();
    void rowsNarrowOnceForTheScrollBar();
    void thumbnailSize_data();
    void thumbnailSize();
    void rulersHiddenWhileRendering_data();
    void rulersHiddenWhileRendering();
    void pictureOnlyInsideSlides();
    void failedWriteKeepsTheRowPicture();
    void refreshWithoutSceneShowsTheStoredPicture();
};

void TestPageTree::rows()
{
    PageTreeWorld world;
    world.addGroups({1});
    QTreeWidgetItem* group = world.item("g1");
    // A group's header is 52 pixels high and a page row 200; the positions and scroll ranges in
    // the drag tests add up from these two.
    QCOMPARE(group->data(0, Qt::SizeHintRole).toSize(), QSize(230, 52));
    QCOMPARE(world.groupRow("g1")->treeItem(), group);
    QCOMPARE(world.groupRow("g1")->groupName(), QStringLiteral("Group 1"));
    QCOMPARE(world.pageRow("p1")->height(), 200);
    // Adding a page lays its group out afresh: a collapsed group opens.
    world.tree.collapseItem(group);
    QVERIFY(!world.groupRow("g1")->isExpanded());
    world.addPage(group, "p2");
    QVERIFY(group->isExpanded());
    QVERIFY(world.groupRow("g1")->isExpanded());
    // Positions from outside are kept within the list.
    QTreeWidgetItem* last = world.tree.addGroupItem("g9", "Last", 99);
    // Position 99 in a tree with one group is cut to the end, index 1.
    QCOMPARE(world.tree.indexOfTopLevelItem(last), 1);
}

void TestPageTree::numbering_data()
{
    QTest::addColumn<QList<int>>("groups");   // empty: five flat pages
    QTest::addColumn<QStringList>("numbers");
    // The numbers run on through the groups and an empty one takes none: p2 ends the first group
    // with 2, and p3 begins the third with 3.
    QTest::newRow("groups of 2, 0 and 3") << QList<int>{2, 0, 3} << QStringList{"p1 1", "p2 2", "p3 3", "p4 4", "p5 5"};
    QTest::newRow("flat") << QList<int>{} << QStringList{"p1 1", "p2 2", "p3 3", "p4 4", "p5 5"};
}

void TestPageTree::numbering()
{
    QFETCH(QList<int>, groups);
    QFETCH(QStringList, numbers);
    PageTreeWorld world;
    if (groups.isEmpty())
        world.addFlatPages(5);
    else
        world.addGroups(groups);
    // With p4 current, the log entry below reads 4 of 5; the two different numbers show which is
    // the page and which is the count.
    world.select("p4");
    world.tree.renumberPages();
    QStringList shown;
    for (int i = 1; i <= 5; ++i)
        shown.append(QStringLiteral("p%1 %2").arg(i).arg(world.pageRow(QStringLiteral("p%1").arg(i))->getPageNumber()));
    QCOMPARE(shown, numbers);
    // One renumbering sends one signal for the whole tree, not one for each row.
    QCOMPARE(world.takeLog(), QStringList{"changePageCount 4 5"});
    QCOMPARE(world.tree.pageCount(), 5);
}

void TestPageTree::currentPage()
{
    PageTreeWorld world;
    world.addFlatPages(3);
    world.select("p1");
    world.tree.setCurrentItem(world.item("p3"));
    // The page is named first and its number with the page count follows.
    QCOMPARE(world.takeLog(), (QStringList{"changePage p3", "changePageCount 3 3"}));
    // The tool box moves with the current page: the new row shows it and the old one loses it.
    QVERIFY(world.pageRow("p3")->isToolBoxVisible());
    QVERIFY(!world.pageRow("p1")->isToolBoxVisible());
    QCOMPARE(world.tree.currentPageNumber(), 3);
}

void TestPageTree::headerClickKeepsThePage()
{
    PageTreeWorld world;
    world.addGroups({2, 1});
    world.select("p2");
    KtGroupEditWidget* header = world.groupRow("g1");
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(40, 30));
    // The page that was current already is reported again, between moveChangePage 1 and
    // moveChangePage 0. The click folds the group without making another page current.
    QCOMPARE(world.takeLog(),
             (QStringList{"moveChangePage 1", "changePage p2", "changePageCount 2 3", "moveChangePage 0"}));
    QCOMPARE(world.current(), QStringLiteral("p2"));
    // In the shape a minus after the id marks a collapsed group. p2 stays current although its row
    // is now folded away.
    QCOMPARE(world.shape(), QStringLiteral("g1-[p1 p2] g2[p3]"));
    QVERIFY(!header->isExpanded());
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(40, 30));
    QCOMPARE(world.shape(), QStringLiteral("g1[p1 p2] g2[p3]"));
    QVERIFY(header->isExpanded());
}

void TestPageTree::checkPolicies_data()
{
    QTest::addColumn<bool>("grouped");
    // 0 checks nothing, 1 checks all, and 2 checks the current page, or its group when the tree
    // has groups.
    QTest::addColumn<int>("policy");
    QTest::addColumn<QString>("checked");   // the checked rows
    QTest::newRow("flat, none") << false << 0 << "";
    QTest::newRow("flat, all") << false << 1 << "p1 p2 p3";
    QTest::newRow("flat, the current page") << false << 2 << "p2";
    QTest::newRow("grouped, none") << true << 0 << "";
    QTest::newRow("grouped, all") << true << 1 << "g1 g2";
    QTest::newRow("grouped, the current page's group") << true << 2 << "g2";
}

void TestPageTree::checkPolicies()
{
    QFETCH(bool, grouped);
    QFETCH(int, policy);
    QFETCH(QString, checked);
    PageTreeWorld world;
    if (grouped)
        world.addGroups({1, 2});
    else
        world.addFlatPages(3);
    world.select("p2");
    // Checked beforehand, so that the tool box found hidden below was hidden by the check mode.
    QVERIFY(world.pageRow("p2")->isToolBoxVisible());

    world.tree.setCheckMode(true, policy);
    QStringList rows;
    // The ids of both kinds of tree are tried. An id without a row of the wanted kind gives null
    // and is skipped, so a flat tree adds nothing for g1 and g2. Groups come first, which fixes
    // the order of the expected text.
    for (const char* id : {"g1", "g2", "p1", "p2", "p3"}) {
        if (KtGroupEditWidget* group = world.groupRow(id); group && group->isChecked())
            rows.append(id);
        if (KtThumbnailWidget* page = world.pageRow(id); page && page->isChecked())
            rows.append(id);
    }
    QCOMPARE(rows.join(' '), checked);
    QVERIFY(world.tree.isCheckMode());
    QVERIFY(!world.pageRow("p2")->isToolBoxVisible());
    QVERIFY(world.pageRow("p1")->isCheckMode());
    // Pages of a grouped tree are checked through their group: no check box of their own.
    QCOMPARE(world.pageRow("p1")->findChild<QWidget*>("KtThumbnailWidget_Check")->isVisible(), !grouped);

    // Leaving the mode gives the tool box back to the current page, without a new selection.
    world.tree.setCheckMode(false, 0);
    QVERIFY(world.pageRow("p2")->isToolBoxVisible());
    QVERIFY(!world.pageRow("p1")->isCheckMode());
}

void TestPageTree::aggregatedCheckState_data()
{
    QTest::addColumn<bool>("grouped");
    // Read for flat trees alone; the grouped rows of the table get two groups of one page each.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("toCheck");
    QTest::addColumn<bool>("all");
    // With no rows there is none left unchecked, so an empty tree counts as all checked.
    QTest::newRow("empty tree") << false << 0 << QStringList{} << true;
    QTest::newRow("flat, one of two") << false << 2 << QStringList{"p1"} << false;
    QTest::newRow("flat, both") << false << 2 << QStringList{"p1", "p2"} << true;
    QTest::newRow("grouped, one of two groups") << true << 2 << QStringList{"g2"} << false;
    QTest::newRow("grouped, both groups") << true << 2 << QStringList{"g1", "g2"} << true;
}

void TestPageTree::aggregatedCheckState()
{
    QFETCH(bool, grouped);
    QFETCH(int, rows);
    QFETCH(QStringList, toCheck);
    QFETCH(bool, all);
    PageTreeWorld world;
    if (grouped)
        world.addGroups({1, 1});
    else if (rows > 0)
        world.addFlatPages(rows);
    world.tree.setCheckMode(true, 0);
    // Emptied so that the last entry read below comes from the checks that follow.
    world.takeLog();
    for (const QString& id : toCheck) {
        if (KtGroupEditWidget* group = world.groupRow(id))
            group->setChecked(true);
        else
            world.pageRow(id)->setChecked(true);
    }
    // The argument is true in all the cases, also where false is expected. The reported state
    // therefore comes from looking at the rows: with p1 checked and p2 not, the answer is 0.
    world.tree.onChangeCheckedState(true);
    // arg() turns the bool into a number, so the log reads 1 or 0.
    QCOMPARE(world.log.last(), QStringLiteral("changeCheckedState %1").arg(all));
}

void TestPageTree::rowsNarrowOnceForTheScrollBar()
{
    PageTreeWorld world;
    world.addFlatPages(2);
    const int wide = world.pageRow("p1")->width();
    // Without a scroll bar the rows are wider than 321 scaled pixels, so the narrowing below is a
    // real change.
    QVERIFY(wide > scaledWidth(321));
    world.addFlatPages(4, 3);   // six rows overflow the tree: the scroll bar's range changes
    QCOMPARE(world.pageRow("p1")->width(), scaledWidth(321));
    QCOMPARE(world.pageRow("p6")->width(), scaledWidth(321));
    // Six rows of 200 pixels need 1200, which fits into 1400, so the scroll bar has nothing left
    // to scroll. The rows stay narrow all the same, and a page added later starts narrow.
    world.tree.resize(world.tree.width(), 1400);   // the scroll bar goes
    world.settle();
    QCOMPARE(world.tree.verticalScrollBar()->maximum(), 0);
    QCOMPARE(world.pageRow("p1")->width(), scaledWidth(321));
    QTreeWidgetItem* later = world.addPage(nullptr, "p7");
    QCOMPARE(world.tree.itemWidget(later, 0)->width(), scaledWidth(321));
}

void TestPageTree::thumbnailSize_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("picture");
    // The height is fixed by the screen and the width follows from the page's proportions, cut to
    // whole pixels: 172 x 16 / 9 = 305.8 gives 305. On the doubled screen 344 x 16 / 9 = 611.6
    // gives 611, which is not twice 305, so the height is scaled before the width is worked out.
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(305, 172);
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QSize(611, 344);
}

void TestPageTree::thumbnailSize()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, picture);
    PageTreeWorld world(screen);
    world.addFlatPages(1);
    // The return value is the path of the written file, named after the page's id; an empty string
    // means that no file was written.
    const QString file = world.tree.captureThumbnail(world.item("p1"));
    QCOMPARE(file, world.slidesFolder + QStringLiteral("/p1.png"));
    QCOMPARE(QImage(file).size(), picture);
}

void TestPageTree::rulersHiddenWhileRendering_data()
{
    QTest::addColumn<QRectF>("pageArea");   // empty: no background item
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("file");
    // The same three calls are expected in success and failure: once the rulers have been saved
    // and hidden, a picture that cannot be made must still end in restoreRulers, or they would
    // stay hidden on the board.
    const QStringList hidden{"saveRulers", "rulersVisible 0", "restoreRulers"};
    QTest::newRow("a page") << QRectF(0, 0, 1600, 900) << hidden << true;
    // At four bytes a pixel, 20000000 x 900000 pixels come to 72 terabytes, so no such image can
    // be allocated.
    QTest::newRow("no image of that size") << QRectF(0, 0, 20000000, 900000) << hidden << false;
    QTest::newRow("a page area without height") << QRectF(0, 0, 1600, 0) << hidden << false;
}

void TestPageTree::rulersHiddenWhileRendering()
{
    QFETCH(QRectF, pageArea);
    QFETCH(QStringList, calls);
    QFETCH(bool, file);
    PageTreeWorld world;
    world.board.m_backgroundRect = pageArea;
    world.addFlatPages(1);
    QCOMPARE(world.tree.captureThumbnail(world.item("p1")).isEmpty(), !file);
    QCOMPARE(world.tools.calls, calls);
    QCOMPARE(QFileInfo::exists(world.slidesFolder + "/p1.png"), file);

    // Without a background item or without a scene the rulers are left alone.
    world.tools.calls.clear();
    // A new slide has no background item, and with it no page area to render.
    auto* bare = new Slide;
    world.pageRow("p1")->getGraphicsView()->setScene(bare);
    QVERIFY(world.tree.captureThumbnail(world.item("p1")).isEmpty());
    world.pageRow("p1")->getGraphicsView()->setScene(nullptr);
    QVERIFY(world.tree.captureThumbnail(world.item("p1")).isEmpty());
    QVERIFY(world.tree.captureThumbnail(nullptr).isEmpty());
    // The three attempts give up before the rulers are saved, so there is nothing to restore.
    QCOMPARE(world.tools.calls, QStringList());
    // A view does not own its scene. The slide was taken off the view above, so it can be deleted
    // by hand here.
    delete bare;
}

void TestPageTree::pictureOnlyInsideSlides()
{
    PageTreeWorld world;
    world.addFlatPages(1);
    const QPixmap before = world.pageRow("p1")->getThumbnail();
    QTreeWidgetItem* item = world.item("p1");
    // The page's id is kept in this role and becomes the file's name, so this id would lead to a
    // file beside the slides folder.
    item->setData(0, Qt::WhatsThisRole, QStringLiteral("../escaped"));
    QVERIFY(world.tree.captureThumbnail(item).isEmpty());
    world.tree.refreshItemThumbnail(item);
    // The row is looked up under its new id. An equal cacheKey means that the row still holds the
    // very same picture, not merely one that looks alike.
    QCOMPARE(world.pageRow("../escaped")->getThumbnail().cacheKey(), before.cacheKey());
    QVERIFY(!QFileInfo::exists(world.slidesFolder + "/../escaped.png"));
    QCOMPARE(QDir(world.slidesFolder).entryList(QDir::Files), QStringList());
}

void TestPageTree::failedWriteKeepsTheRowPicture()
{
    PageTreeWorld world;
    world.addFlatPages(2);
    // A first refresh that works gives the row a rendered picture, which the failed one below must
    // leave in place.
    world.tree.refreshItemThumbnail(world.item("p1"));
    const QPixmap rendered = world.pageRow("p1")->getThumbnail();
    QCOMPARE(QImage(world.slidesFolder + "/p1.png").size(), QSize(305, 172));

    // A folder that cannot take the file: the row keeps what it shows.
    world.tree.m_strThumbnailDir = world.slidesFolder + QStringLiteral("/missing");
    world.tree.refreshItemThumbnail(world.item("p1"));
    QCOMPARE(world.pageRow("p1")->getThumbnail().cacheKey(), rendered.cacheKey());

    // A page area without height gives no picture (no division by zero) and no file.
    world.tree.m_strThumbnailDir = world.slidesFolder;
    const QPixmap second = world.pageRow("p2")->getThumbnail();
    Slide flat;
    flat.setID("p2");
    // Setting the colour gives the slide its background item; no size has been set, so the item's
    // height is 0, as the next line confirms.
    flat.setBackgroundColor(Qt::white);
    QCOMPARE(flat.backgroundItem()->boundingRect().height(), 0.0);
    world.pageRow("p2")->getGraphicsView()->setScene(&flat);
    world.tree.refreshItemThumbnail(world.item("p2"));
    QCOMPARE(world.pageRow("p2")->getThumbnail().cacheKey(), second.cacheKey());
    QVERIFY(!QFileInfo::exists(world.slidesFolder + "/p2.png"));
    // The slide was declared after the world and is destroyed before it, so it is taken off the
    // view while both still exist.
    world.pageRow("p2")->getGraphicsView()->setScene(nullptr);
}

void TestPageTree::refreshWithoutSceneShowsTheStoredPicture()
{
    PageTreeWorld world;
    world.addFlatPages(1);
    // The picture is written under the name the tree uses for p1, so the refresh finds it without
    // having a scene to render.
    QImage stored(305, 172, QImage::Format_RGB32);
    stored.fill(Qt::darkGreen);
    QVERIFY(stored.save(world.slidesFolder + "/p1.png"));
    world.pageRow("p1")->getGraphicsView()->setScene(nullptr);
    world.tree.refreshItemThumbnail(world.item("p1"));
    const QImage shown = world.pageRow("p1")->getThumbnail().toImage();
    // The row may fit the picture to its own size, so the middle of whatever size it has is read.
    // PNG loses nothing, so the colour can be compared exactly.
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::darkGreen));
}

KT_TEST(TestPageTree)
#include "TestPageTree.moc"
