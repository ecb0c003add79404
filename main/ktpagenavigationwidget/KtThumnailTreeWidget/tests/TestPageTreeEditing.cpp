// The page tree's edits: additions and the page limit, duplication, deletion and the next current
// page, cut, copy and paste, the removal of the checked rows, and making and deleting groups.
#include "PageTreeWorld.h"

#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"

#include "core/ProgramFlags.h"

#include "KtTestRegistry.h"

#include <QMessageBox>
#include <QtTest>

namespace {

// Reads a single pixel, so it speaks for the whole picture only where the picture has one flat
// colour. The middle is worked out from the image's own size in device pixels, so it holds at any
// device pixel ratio.
QColor centreOf(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestPageTreeEditing : public QObject
{
    Q_OBJECT

private slots:
    void pageLimit_data();
    void pageLimit();
    void placeholderColour_data();
    void placeholderColour();
    void addAndInsertBefore();
    void duplicate();
    void duplicateWithRulersUsesAFreshPicture();
    void deletionPicksTheNextPage_data();
    void deletionPicksTheNextPage();
    void deleteAndCutReportTheirGroup();
    void cutTheLastPageOfAGroup();
    void copyAndPaste();
    void pageEditsNeedAPageRow();
    void firstGrouping();
    void laterGroupNames();
    void newGroupWithoutCurrentRowGoesLast();
    void deleteGroupAsksFirst();
    void deleteGroupHoldingTheCurrentPage();
    void removeCheckedGroups();
    void removeCheckedPagesMovesTheCurrentPageOnce();
};

// Twelve rows: four edits, each at three page counts around the limit. The counts are those before
// the edit.
void TestPageTreeEditing::pageLimit_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("message");
    for (const char* edit : {"add", "insert before", "duplicate", "paste"}) {
        // Paste shares the limit but is refused silently, so its rows at 99 and 100 pages expect
        // no message.
        const bool paste = QLatin1String(edit) == QLatin1String("paste");
        // 98 is the last count that still takes a page: 98 + 1 = 99, and from 99 on nothing is
        // added.
        QTest::addRow("98 pages, %s", edit) << 98 << edit << true << false;
        QTest::addRow("99 pages, %s", edit) << 99 << edit << false << !paste;
        QTest::addRow("100 pages, %s", edit) << 100 << edit << false << !paste;
    }
}

void TestPageTreeEditing::pageLimit()
{
    QFETCH(int, pages);
    QFETCH(QString, edit);
    QFETCH(bool, added);
    QFETCH(bool, message);
    PageTreeWorld world;
    // Nearly a hundred rows are built for each data row; with updates off the tree does not
    // repaint for them.
    world.tree.setUpdatesEnabled(false);
    world.addFlatPages(pages);
    world.select("p1");
    // The copy is made for each edit, but paste depends on it: with nothing kept, paste would do
    // nothing even at 98 pages, and its silence at 99 would say nothing about the limit.
    world.tree.onCopyItem();
    // Has to exist before the edit, so that a message shown during it is answered and its text is
    // kept.
    MessageBoxAnswers answers({QMessageBox::Ok});
    if (edit == "add")
        world.tree.onAddWhiteItem();
    else if (edit == "insert before")
        world.tree.onInsertBeforeItem();
    else if (edit == "duplicate")
        world.tree.onDuplicateItem();
    else
        world.tree.onPasteItem();
    QCOMPARE(world.tree.pageCount(), added ? pages + 1 : pages);
    // Checked before the text is read: a failed QCOMPARE leaves the function, so first() is not
    // reached on an empty list.
    QCOMPARE(answers.texts.size(), message ? 1 : 0);
    if (message) {
        QVERIFY2(answers.texts.first().contains("Page has reached its limit, please add page after deletion."),
                 qPrintable(answers.texts.first()));
        QVERIFY(answers.texts.first().contains("Sprel Pro V2.0"));
    }
    // Holds on each path, with a message or without one: the flag must be down again once the edit
    // has returned.
    QVERIFY(!modalDialogOpen);
}

// The page types are kept as plain numbers and cast in the test. Types 0 and 1 get the same green
// FillColor as type 3, which shows that the setting does not reach them.
void TestPageTreeEditing::placeholderColour_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("advanceIni");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("white") << 0 << QByteArray("[Colors]\nFillColor=#00ff00\n") << QColor(Qt::white);
    QTest::newRow("black has a white placeholder") << 1 << QByteArray("[Colors]\nFillColor=#00ff00\n") << QColor(Qt::white);
    // Qt::green is #00ff00, the very value in the settings text.
    QTest::newRow("default colour") << 3 << QByteArray("[Colors]\nFillColor=#00ff00\n") << QColor(Qt::green);
    QTest::newRow("default colour, missing") << 3 << QByteArray() << QColor(Qt::white);
    // "chalk" is not a colour Qt can parse, so the placeholder falls back to white, as it does
    // when the setting is missing.
    QTest::newRow("default colour, no colour") << 3 << QByteArray("[Colors]\nFillColor=chalk\n") << QColor(Qt::white);
}

void TestPageTreeEditing::placeholderColour()
{
    QFETCH(int, type);
    QFETCH(QByteArray, advanceIni);
    QFETCH(QColor, colour);
    PageTreeWorld world;
    writeAdvanceIni(advanceIni);
    world.addFlatPages(1);
    world.select("p1");
    world.tree.onAddItem(static_cast<TYPE_PAGE::ENUM>(type));
    // The entry for the new page comes last. It gives the index the page was inserted at, then its
    // type: after p1 at index 0, the new page has index 1.
    QCOMPARE(world.takeLog().last(), QStringLiteral("addPage 1 %1").arg(type));
    const auto* row = qobject_cast<KtThumbnailWidget*>(world.tree.itemWidget(world.tree.topLevelItem(1), 0));
    QCOMPARE(centreOf(row->getThumbnail()), colour);
}

// The current page stays p1 through both edits, so the two indexes are measured from the same row.
void TestPageTreeEditing::addAndInsertBefore()
{
    PageTreeWorld world;
    world.addGroups({2, 1});
    world.select("p1");
    world.tree.onAddBlackItem();
    // p1 is still page 1, now of 4, and the new page lies at index 1 of its group with type 1.
    QCOMPARE(world.takeLog(), (QStringList{"changePageCount 1 4", "addPage 1 1"}));
    QCOMPARE(world.tree.topLevelItem(0)->childCount(), 3);
    world.tree.onInsertBeforeItem();
    // Inserting before takes p1's own index, 0, and pushes p1 down: it becomes page 2 of 5. The
    // count is announced before the page itself.
    QCOMPARE(world.takeLog(), (QStringList{"changePageCount 2 5", "addPage 0 0"}));
    QCOMPARE(world.tree.topLevelItem(0)->childCount(), 4);
    // The row must still be a child of its group; -1 means that it is not at the top level.
    QCOMPARE(world.tree.indexOfTopLevelItem(world.item("p1")), -1);
    QCOMPARE(world.tree.topLevelItem(0)->indexOfChild(world.item("p1")), 1);
}

void TestPageTreeEditing::duplicate()
{
    PageTreeWorld world;
    world.addGroups({2});
    world.select("p1");
    world.tree.onDuplicateItem();
    // The entry carries the index of the copy, the group, the id of the source page and its note,
    // which is what the receiver gets to build the copy from.
    QCOMPARE(world.takeLog().last(), QStringLiteral("duplicatePage 1 g1 p1 note of p1"));
    QTreeWidgetItem* copy = world.tree.topLevelItem(0)->child(1);
    // The note travels in the StatusTipRole of the row, while the id in WhatsThisRole stays empty.
    QCOMPARE(copy->data(0, Qt::StatusTipRole).toString(), QStringLiteral("note of p1"));
    QVERIFY(copy->data(0, Qt::WhatsThisRole).toString().isEmpty());   // the navigator makes the page
    // The rulers are touched only when they are showing; the next test covers that case.
    QCOMPARE(world.tools.calls, QStringList());
}

// With rulers showing, the picture is rendered anew with them hidden. The order matters: the state
// is saved before hiding, otherwise the restore would bring back hidden rulers.
void TestPageTreeEditing::duplicateWithRulersUsesAFreshPicture()
{
    PageTreeWorld world;
    world.addFlatPages(1);
    world.select("p1");
    world.tools.rulers = true;
    world.tree.onDuplicateItem();
    QCOMPARE(world.tree.pageCount(), 2);
    QCOMPARE(world.tools.calls, (QStringList{"saveRulers", "rulersVisible 0", "restoreRulers"}));
    const auto* copy = qobject_cast<KtThumbnailWidget*>(world.tree.itemWidget(world.tree.topLevelItem(1), 0));
    QCOMPARE(copy->getThumbnail().height(), world.pageRow("p1")->getThumbnail().height());

    // A page that cannot be rendered is not duplicated.
    world.tree.setCurrentItem(world.item("p1"));
    // The row finds its page by the id in this role, so changing it here is enough to make the
    // rendering fail. The count must stay at the 2 left by the first duplicate.
    world.item("p1")->setData(0, Qt::WhatsThisRole, "../p1");
    world.tree.onDuplicateItem();
    QCOMPARE(world.tree.pageCount(), 2);
}

// Pages are numbered through all groups, so {1, 1, 0} means g1[p1] g2[p2] g3[]. An empty list
// stands for a tree without groups.
void TestPageTreeEditing::deletionPicksTheNextPage_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("shape");
    // The search goes forward past the end of the group: p3 is chosen although p1 is just as near.
    QTest::newRow("only page of the middle group") << QList<int>{1, 1, 1} << "p2" << "p3" << "g1[p1] g2[] g3[p3]";
    // Nothing follows p2 but an empty group, so the search turns back to p1. The emptied group
    // itself stays in the tree.
    QTest::newRow("the groups after it are empty") << QList<int>{1, 1, 0} << "p2" << "p1" << "g1[p1] g2[] g3[]";
    QTest::newRow("the row that moves into its place") << QList<int>{3} << "p2" << "p3" << "g1[p1 p3]";
    QTest::newRow("the last row: the one before it") << QList<int>{3} << "p3" << "p2" << "g1[p1 p2]";
    QTest::newRow("flat") << QList<int>{} << "p2" << "p3" << "p1 p3";
}

void TestPageTreeEditing::deletionPicksTheNextPage()
{
    QFETCH(QList<int>, groups);
    QFETCH(QString, deleted);
    QFETCH(QString, next);
    QFETCH(QString, shape);
    PageTreeWorld world;
    if (groups.isEmpty())
        world.addFlatPages(3);
    else
        world.addGroups(groups);
    world.select(deleted);
    world.tree.onDeleteItem();
    QCOMPARE(world.current(), next);
    QCOMPARE(world.shape(), shape);
    const QStringList log = world.takeLog();
    // The current page moves on before the deletion is reported, so a listener has already left
    // the page when it hears that it is gone. Only the first three entries and the last are
    // pinned; others may stand between them.
    QCOMPARE(log.mid(0, 3), (QStringList{"deleteChangePage", "currentItemDeleted", "changePage " + next}));
    QVERIFY(log.last().startsWith("deletePage"));
    // The tool box has to follow the current page to its new row.
    QVERIFY(world.pageRow(next)->isToolBoxVisible());
}

// In a flat tree the two edits name the missing group differently: deleting reports "Anonymous",
// cutting reports an empty name, hence the two spaces in the expected entry.
void TestPageTreeEditing::deleteAndCutReportTheirGroup()
{
    PageTreeWorld world;
    world.addFlatPages(3);
    world.select("p2");
    world.tree.onDeleteItem();
    QCOMPARE(world.takeLog().last(), QStringLiteral("deletePage Anonymous p2 1"));
    // Acts on p3, which the deletion of p2 made current and moved up to index 1.
    world.tree.onCutItem();
    const QStringList cut = world.takeLog();
    QCOMPARE(cut.last(), QStringLiteral("deletePage  p3 1"));
    // A cut leaves out the two notices that open a deletion.
    QVERIFY(!cut.contains("deleteChangePage") && !cut.contains("currentItemDeleted"));
    QCOMPARE(world.shape(), QStringLiteral("p1"));
    // The clipboard keeps the page after its row has left the tree.
    QCOMPARE(world.tree.clipboard().slideId, QStringLiteral("p3"));
    QVERIFY(world.tree.clipboard().valid);
}

void TestPageTreeEditing::cutTheLastPageOfAGroup()
{
    // The view moves the current row onto the group header while the page goes: the header's
    // return to the page before does not bring back the row being cut.
    PageTreeWorld world;
    world.addGroups({1, 1});
    world.select("p1");
    world.tree.onCutItem();
    QCOMPARE(world.shape(), QStringLiteral("g1[] g2[p2]"));
    QCOMPARE(world.current(), QStringLiteral("p2"));
    const QStringList log = world.takeLog();
    QVERIFY2(!log.contains("changePage p1") && !log.contains("moveChangePage 1"), qPrintable(log.join(", ")));
    // Inside a group the cut reports the real group id, with the index the page had there.
    QCOMPARE(log.last(), QStringLiteral("deletePage g1 p1 0"));
}

void TestPageTreeEditing::copyAndPaste()
{
    PageTreeWorld world;
    world.addGroups({2, 1});
    world.select("p1");
    // An empty clipboard makes paste a quiet no-op.
    world.tree.onPasteItem();   // nothing kept yet
    QCOMPARE(world.tree.pageCount(), 3);
    world.tree.onCopyItem();
    QCOMPARE(world.takeLog(), QStringList());
    world.select("p3");
    world.tree.onPasteItem();
    world.tree.onPasteItem();   // the clipboard stays
    // Both copies go directly after p3, the page that is current at the time, and not back into
    // the group they came from.
    QCOMPARE(world.shape(), QStringLiteral("g1[p1 p2] g2[p3 p1 p1]"));
    // The second paste has index 1 again, not 2, because p3 and not the pasted page is still
    // current.
    QCOMPARE(world.takeLog().last(), QStringLiteral("pastePage 1 p1"));
    // The clipboard goes on naming the group of the source page, g1, even after pasting into g2.
    QCOMPARE(world.tree.clipboard().groupId, QStringLiteral("g1"));
}

void TestPageTreeEditing::pageEditsNeedAPageRow()
{
    // Every group empty: a group row is current, and the page edits leave the tree alone.
    PageTreeWorld world;
    world.addGroups({0, 0});
    world.tree.setCurrentItem(world.item("g1"));
    // With no page to move on to, the group row stays current. Without this the checks below would
    // prove nothing.
    QCOMPARE(world.current(), QStringLiteral("g1"));
    // Empties the log, so that the final check sees only what the edits report.
    world.takeLog();
    world.tree.onAddItem(TYPE_PAGE::WHITE_PAGE);
    world.tree.onDuplicateItem();
    world.tree.onCutItem();
    world.tree.onCopyItem();
    world.tree.onDeleteItem();
    world.tree.onInsertBeforeItem();
    QCOMPARE(world.shape(), QStringLiteral("g1[] g2[]"));
    QCOMPARE(world.takeLog(), QStringList());
    QVERIFY(!world.tree.clipboard().valid);
}

// The first grouping makes two groups at once: one that takes all the existing pages in their
// order, and an empty one, which is the row returned.
void TestPageTreeEditing::firstGrouping()
{
    PageTreeWorld world;
    world.addFlatPages(5);
    world.select("p3");
    QTreeWidgetItem* second = world.tree.onAddGroup();
    QVERIFY(world.tree.m_bGrouped);
    QCOMPARE(world.tree.topLevelItemCount(), 2);
    const QString firstId = world.tree.topLevelItem(0)->data(0, Qt::WhatsThisRole).toString();
    const QString secondId = second->data(0, Qt::WhatsThisRole).toString();
    // 36 characters are a UUID without its braces: 32 hexadecimal digits and 4 hyphens.
    QCOMPARE(firstId.size(), 36);
    QCOMPARE(secondId.size(), 36);
    QVERIFY(!firstId.contains('{') && firstId != secondId);
    QCOMPARE(world.shape(), QStringLiteral("%1[p1 p2 p3 p4 p5] %2[]").arg(firstId, secondId));
    QVERIFY(second->isExpanded());
    QCOMPARE(world.groupRow(firstId)->groupName(), QStringLiteral("Default"));
    QCOMPARE(world.groupRow(secondId)->groupName(), QStringLiteral("Group 1"));
    // The rows move under a new parent, yet the same page has to be current afterwards.
    QCOMPARE(world.current(), QStringLiteral("p3"));
    const QStringList log = world.takeLog();
    QCOMPARE(log.first(), QStringLiteral("currentItemDeleted"));
    QVERIFY(log.contains("firstAddGroup Default Group 1"));
    QVERIFY(log.indexOf("changePage p3") < log.indexOf("firstAddGroup Default Group 1"));
    // The number is unchanged by the move: p3 is still page 3 of 5.
    QCOMPARE(log.last(), QStringLiteral("changePageCount 3 5"));
}

void TestPageTreeEditing::laterGroupNames()
{
    PageTreeWorld world;
    world.addGroups({1, 1, 1});
    // The new number is one above the highest in use, whatever the case of the word: "group 7"
    // leads to "Group 8". "Group x" has no number and is passed over. Counting the three groups
    // would have given 4.
    world.groupRow("g2")->setGroupName("group 7");
    world.groupRow("g3")->setGroupName("Group x");
    world.select("p1");
    QTreeWidgetItem* made = world.tree.onAddGroup();
    QCOMPARE(world.groupRow(made->data(0, Qt::WhatsThisRole).toString())->groupName(), QStringLiteral("Group 8"));
    QCOMPARE(world.tree.indexOfTopLevelItem(made), 1);   // right after the current page's group
    QVERIFY(made->isExpanded());
    QCOMPARE(made->childCount(), 0);
    // The entry holds the name and the index of the new group. An empty group leaves the count at
    // page 1 of 3.
    QCOMPARE(world.takeLog(), (QStringList{"addGroup Group 8 1", "changePageCount 1 3"}));
    // Given names and ids are kept.
    QTreeWidgetItem* named = world.tree.onAddGroup(QString(), QString(), "g9", "Revision");
    QCOMPARE(named->data(0, Qt::WhatsThisRole).toString(), QStringLiteral("g9"));
    QCOMPARE(world.groupRow("g9")->groupName(), QStringLiteral("Revision"));
}

void TestPageTreeEditing::newGroupWithoutCurrentRowGoesLast()
{
    PageTreeWorld world;
    world.addGroups({1, 1});
    // Without a current row there is no group to insert after, so the new one goes behind the two
    // existing groups, at index 2.
    world.tree.setCurrentItem(nullptr);
    QTreeWidgetItem* made = world.tree.onAddGroup();
    QCOMPARE(world.tree.indexOfTopLevelItem(made), 2);
}

void TestPageTreeEditing::deleteGroupAsksFirst()
{
    PageTreeWorld world;
    world.addGroups({1, 2});
    world.select("p1");
    {
        // The inner block ends the life of the No answer before the Yes answer below is set up.
        MessageBoxAnswers answers({QMessageBox::No});
        // The signal of the group's row is sent directly, so the test covers its connection to the
        // tree as well as the question.
        emit world.groupRow("g2")->deleteGroup();
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY(answers.texts.first().contains("To confirm the deletion of Group 2?"));
        QVERIFY(answers.texts.first().contains("Delete a group"));
    }
    QCOMPARE(world.shape(), QStringLiteral("g1[p1] g2[p2 p3]"));
    QCOMPARE(world.takeLog(), QStringList());

    MessageBoxAnswers answers({QMessageBox::Yes});
    emit world.groupRow("g2")->deleteGroup();
    QCOMPARE(world.shape(), QStringLiteral("g1[p1]"));
    // The entry lists the group id, its index and the ids of the pages that went with it. p1 was
    // current and outside the group, so no page change is reported.
    QCOMPARE(world.takeLog(), (QStringList{"changePageCount 1 1", "deleteGroup g2 1 p2,p3"}));
    QCOMPARE(world.current(), QStringLiteral("p1"));
    QVERIFY(!modalDialogOpen);
}

void TestPageTreeEditing::deleteGroupHoldingTheCurrentPage()
{
    PageTreeWorld world;
    // The layout is g1[p1] g2[p2] g3[] g4[p3 p4], so the search for the next page has to step over
    // the empty g3.
    world.addGroups({1, 1, 0, 2});
    world.select("p2");
    MessageBoxAnswers answers({QMessageBox::Yes});
    emit world.groupRow("g2")->deleteGroup();
    // The new current page is numbered afresh once the group has gone.
    QCOMPARE(world.takeLog(), (QStringList{"currentItemDeleted", "changePage p3", "changePageCount 3 4",
                                           "changePageCount 2 3", "deleteGroup g2 1 p2"}));
    QCOMPARE(world.current(), QStringLiteral("p3"));
    QCOMPARE(world.shape(), QStringLiteral("g1[p1] g3[] g4[p3 p4]"));
}

void TestPageTreeEditing::removeCheckedGroups()
{
    PageTreeWorld world;
    // The layout is g1[p1] g2[p2 p3] g3[p4] g4[p5]; only g3 stays unchecked.
    world.addGroups({1, 2, 1, 1});
    world.select("p2");
    world.tree.setCheckMode(true, 0);
    for (const char* id : {"g1", "g2", "g4"})
        world.groupRow(id)->setChecked(true);
    world.takeLog();
    QList<KtGroupRecord> groups;
    QList<KtPageRecord> pages;
    world.tree.deleteCheckedItems(groups, pages);
    QCOMPARE(world.shape(), QStringLiteral("g3[p4]"));
    // Pages removed with their group are recorded inside the group's record and not a second time
    // in the page list.
    QCOMPARE(pages.size(), 0);
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups.at(1).groupId, QStringLiteral("g2"));
    QCOMPARE(groups.at(1).groupName, QStringLiteral("Group 2"));
    // The index is the place before anything was removed: g2 keeps 1 and g4 keeps 3, though g1
    // goes too. Positions taken during the removal would be lower.
    QCOMPARE(groups.at(1).index, 1);
    QCOMPARE(groups.at(1).slideIds, (QStringList{"p2", "p3"}));
    QCOMPARE(groups.at(1).notes, (QStringList{"note of p2", "note of p3"}));
    // One picture for each page, as with the ids and notes.
    QCOMPARE(groups.at(1).thumbnails.size(), 2);
    QCOMPARE(groups.at(2).index, 3);
    // The current page went: the page after it is current, announced once.
    QCOMPARE(world.takeLog(), (QStringList{"currentItemDeleted", "changePage p4", "changePageCount 4 5",
                                           "changePageCount 1 1"}));
    // p3 follows p2 but is removed with it, so the choice falls on p4, the first page that
    // survives.
    QCOMPARE(world.current(), QStringLiteral("p4"));
}

void TestPageTreeEditing::removeCheckedPagesMovesTheCurrentPageOnce()
{
    PageTreeWorld world;
    world.addFlatPages(5);
    world.select("p4");
    world.tree.setCheckMode(true, 0);
    world.pageRow("p2")->setChecked(true);
    world.pageRow("p4")->setChecked(true);
    world.takeLog();
    QList<KtGroupRecord> groups;
    QList<KtPageRecord> pages;
    world.tree.deleteCheckedItems(groups, pages);
    QCOMPARE(world.shape(), QStringLiteral("p1 p3 p5"));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(0).slideId, QStringLiteral("p2"));
    // Flat pages also keep their indexes from before the removal: 1 for p2 and 3 for p4, not 2.
    QCOMPARE(pages.at(0).index, 1);
    QVERIFY(pages.at(0).groupId.isEmpty());
    QCOMPARE(pages.at(1).index, 3);
    QCOMPARE(world.current(), QStringLiteral("p5"));
    // p5 is announced as page 5 of 5 while both checked rows still count, then as 3 of 3. The
    // removal of p2 causes no page change of its own.
    QCOMPARE(world.takeLog(), (QStringList{"currentItemDeleted", "changePage p5", "changePageCount 5 5",
                                           "changePageCount 3 3"}));
    QVERIFY(world.pageRow("p5")->isToolBoxVisible());
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
KT_TEST(TestPageTreeEditing)
#include "TestPageTreeEditing.moc"
