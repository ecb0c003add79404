// The page navigator over the real main window, services and page tree: page switching and its
// undo step, the page order lists, page play, the order of one edit's effects, and every page and
// group edit undone and redone with the lesson model, the tree and Board.xml compared after each
// step and with the lesson saved and opened again.
#include "NavigatorWorld.h"
#include "KtTestRegistry.h"

#include "document/KtLessonModel.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "KtGuiWidget/KtMsgBox.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using Edit = std::function<void(NavigatorWorld&)>;
// The data tables carry edits as functions in their columns. QTest stores column values by meta
// type, so the function type has to be declared as one before addColumn<Edit>() and QFETCH use it.
Q_DECLARE_METATYPE(Edit)

namespace {

// The pages go into a first group, an empty second group follows: "g1[pages] g2[]".
void groupPages(NavigatorWorld& w)
{
    // On a flat tree this makes the two groups; on a tree that is grouped already it appends one
    // more empty group: "u1[u2] u3[]" becomes "u1[u2] u3[] u4[]".
    w.navigator()->onAddGroupBtn();
}

QString currentId(NavigatorWorld& w)
{
    // Asked of the board, not of the navigator, so a test sees the page that is really shown.
    // Without a current slide the id is empty, which editUndoRedo() treats as a failure.
    Slide* slide = w.world.window->getBoard()->currentSlide();
    return slide ? slide->getID() : QString();
}

} // namespace

class TestPageNavigator : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutStyleSheetWarnings();
    void setCurrentPage_data();
    void setCurrentPage();
    void allPageIds();
    void pagePlayEmitsThumbnailsAndIds();
    void switchIsOneStepOnlyWhenTheUserSwitches_data();
    void switchIsOneStepOnlyWhenTheUserSwitches();
    void editOrder();
    void editUndoRedo_data();
    void editUndoRedo();
    void cutPageIsPastedBack();
    void deletionMode();
    void twoQuickDuplications();
    void defaultPageColour_data();
    void defaultPageColour();
    void snapshotPage();
    void snapshotPageAfterASwitch();
};

namespace {

// A Qt message handler is a plain function pointer without user data, so the collected texts and
// the handler to forward to live at namespace scope.
QStringList g_styleWarnings;
QtMessageHandler g_previousHandler = nullptr;

void collectStyleWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive) || text.contains(QLatin1String("QCssParser")))
        g_styleWarnings.append(text);
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

void TestPageNavigator::startsWithoutStyleSheetWarnings()
{
    g_styleWarnings.clear();
    // The collector is installed before the world is built and removed after the inner block has
    // destroyed it, so warnings from both ends of its life count. The old handler is back before
    // the check, so a failing QVERIFY2 cannot leave the collector installed.
    g_previousHandler = qInstallMessageHandler(collectStyleWarnings);
    {
        NavigatorWorld world;
        // Every widget of the navigator, its deletion row too, has parsed its style sheet.
        for (QWidget* widget : world.navigator()->findChildren<QWidget*>())
            widget->ensurePolished();
    }
    qInstallMessageHandler(g_previousHandler);
    QVERIFY2(g_styleWarnings.isEmpty(), qPrintable(g_styleWarnings.join(QLatin1Char('\n'))));
}

void TestPageNavigator::setCurrentPage_data()
{
    // Three pages give the valid indexes 0 to 2, so 3 and -1 lie just outside. In the grouped rows
    // an index counts pages across group borders: with [] [p1 p2] [p3], index 2 is the page in the
    // third group.
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shown");   // -1: the page shown before stays
    QTest::newRow("flat first") << false << 0 << 0;
    QTest::newRow("flat last") << false << 2 << 2;
    QTest::newRow("flat index equal to the count") << false << 3 << -1;
    QTest::newRow("flat negative") << false << -1 << -1;
    QTest::newRow("grouped: 0 is the first page of the first non-empty group") << true << 0 << 0;
    QTest::newRow("grouped: across groups") << true << 2 << 2;
    QTest::newRow("grouped index equal to the count") << true << 3 << -1;
}

void TestPageNavigator::setCurrentPage()
{
    QFETCH(bool, grouped);
    QFETCH(int, index);
    QFETCH(int, shown);
    NavigatorWorld w;
    w.addPagesUpTo(3);
    const QStringList ids{w.pageId(0), w.pageId(1), w.pageId(2)};
    if (grouped) {
        // An empty group first, then "Default" with p1 p2, then a group with p3.
        groupPages(w);
        // Moves p3 into the second group. That group is still at row 1 here, because the empty
        // group is put in front of it only afterwards; with the two calls swapped, row 1 would be
        // the group that already holds the pages.
        w.navigator()->undoMovePage(KtPageRecord{w.tree()->topLevelItem(1)->data(0, Qt::WhatsThisRole).toString(),
                                                 ids[2], QString(), 0});
        w.navigator()->addGroup(QStringLiteral("empty"), QStringLiteral("Empty"), 0);
        QCOMPARE(NavigatorWorld::named(w.treeShape()).count('['), 3);
        QCOMPARE(w.tree()->topLevelItem(0)->childCount(), 0);
    }
    w.navigator()->setCurrentPage(1);
    QCOMPARE(currentId(w), ids[1]);
    w.navigator()->setCurrentPage(index);
    QCOMPARE(currentId(w), ids[shown < 0 ? 1 : shown]);
    QCOMPARE(w.navigator()->currentPageIndex(), shown < 0 ? 1 : shown);
}

void TestPageNavigator::allPageIds()
{
    NavigatorWorld w;
    w.addPagesUpTo(2);
    const QString a = w.pageId(0);
    const QString b = w.pageId(1);
    QCOMPARE(w.navigator()->getAllPageIds(), a + ";" + b + ";");
    groupPages(w);
    QCOMPARE(w.navigator()->getAllPageIds(), a + ";" + b + ";");
    w.navigator()->clearPages();
    QCOMPARE(w.navigator()->getAllPageIds(), QString());
    QCOMPARE(w.navigator()->getPageId(0), QString());
}

void TestPageNavigator::pagePlayEmitsThumbnailsAndIds()
{
    NavigatorWorld w;
    w.addPagesUpTo(2);
    // The page play slot of the window would go full screen: only the signal counts here.
    w.navigator()->disconnect(w.world.window.get());
    QSignalSpy play(w.navigator(), &KtPageNavigationWidget::pageplaysignal);
    w.navigator()->onPlayPage();
    QCOMPARE(play.size(), 1);
    QCOMPARE(play[0][0].value<QList<QPixmap>>().size(), 2);
    // Two thumbnails go with three strings: the id list ends with an empty entry, so its length is
    // one more than the number of pages.
    QCOMPARE(play[0][1].toStringList(), (QStringList{w.pageId(0), w.pageId(1), QString()}));
    QVERIFY(w.tools.calls.contains("visible 0"));
    QVERIFY(w.tools.calls.contains("deleteRulerItems"));
}

void TestPageNavigator::switchIsOneStepOnlyWhenTheUserSwitches_data()
{
    // The rows differ in what causes the change of page. Choosing a page is a step of its own.
    // Adding, deleting and grouping must count as one step for the whole edit, with no second one
    // for a page switch, and selectPageById() must leave the stack empty.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("steps");   // steps on the stack after the edit
    QTest::addColumn<bool>("switchStep");
    QTest::newRow("choosing a page") << Edit([](NavigatorWorld& w) { w.navigator()->setCurrentPage(0); }) << 1 << true;
    QTest::newRow("adding a page") << Edit([](NavigatorWorld& w) { w.navigator()->addPage(TYPE_PAGE::WHITE_PAGE); })
                                   << 1 << false;
    QTest::newRow("deleting the current page") << Edit([](NavigatorWorld& w) { w.navigator()->deleteCurrentPage(); })
                                               << 1 << false;
    QTest::newRow("selecting by undo") << Edit([](NavigatorWorld& w) {
        w.navigator()->selectPageById(w.pageId(0));
    }) << 0 << false;
    QTest::newRow("grouping") << Edit([](NavigatorWorld& w) { groupPages(w); }) << 1 << false;
}

void TestPageNavigator::switchIsOneStepOnlyWhenTheUserSwitches()
{
    QFETCH(Edit, edit);
    QFETCH(int, steps);
    QFETCH(bool, switchStep);
    NavigatorWorld w;
    w.addPagesUpTo(2);
    w.undo()->clear();
    const QString before = currentId(w);
    const QString shape = w.treeShape();
    edit(w);
    int count = 0;
    // Undoing until the stack is empty counts the steps. The cap of 10 ends the loop if an undo
    // does not shrink the stack.
    while (w.undo()->canUndo() && count < 10) {
        w.undo()->undo(1);
        ++count;
    }
    QCOMPARE(count, steps);
    // The tree shape does not show which page is current, so the row that switches pages needs
    // this extra check.
    if (switchStep)
        QCOMPARE(currentId(w), before);
    QCOMPARE(w.treeShape(), shape);
}

void TestPageNavigator::editOrder()
{
    NavigatorWorld w;
    QStringList log;
    // The tree has changed when Board.xml hears of the deletion; the automatic page is written
    // next, and the one step comes last.
    connect(&w.world.files, &FileService::signal_deletePage, &w.world.files,
            [&](QString, QString, QString id) { log.append(QString("deletePage %1, rows %2").arg(id).arg(w.tree()->topLevelItemCount())); });
    connect(&w.world.files, &FileService::signal_addPage, &w.world.files,
            [&](QString, QString, int, QString id) { log.append("addPage " + id); });
    connect(w.undo(), &UndoManager::undoRedoEnableChange, &w.world.files, [&log] { log.append("step"); });
    const QString only = w.pageId(0);
    w.navigator()->deleteCurrentPage();
    const QString automatic = w.pageId(0);
    QVERIFY(automatic != only && !automatic.isEmpty());
    // "rows 0" shows that the row had left the tree before the file service was told of the
    // deletion. A step recorded before the replacement page was added would put "step" further up
    // in the log.
    QCOMPARE(log, (QStringList{"deletePage " + only + ", rows 0", "addPage " + automatic, "step"}));
}

void TestPageNavigator::editUndoRedo_data()
{
    // The edit must leave exactly one undo step; those of setup are cleared before it runs. A
    // group's id stands before its pages, so the numbers run group, pages, next group: in "u1[u2
    // u3] u4[]" the groups are u1 and u4. The expected names show how many pages each group has,
    // not which ones; identity and order are compared on the raw ids in editUndoRedo().
    QTest::addColumn<Edit>("setup");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("shapeAfter");   // the tree after the edit, ids named in order

    const Edit none = [](NavigatorWorld&) {};
    QTest::newRow("page added") << none << Edit([](NavigatorWorld& w) { w.navigator()->addPage(TYPE_PAGE::BLACK_PAGE); })
                                << "Anonymous[u1 u2]";
    // The u1 expected here is not the deleted page but the one added automatically in its place,
    // so the page count stays 1.
    QTest::newRow("only page deleted") << none << Edit([](NavigatorWorld& w) { w.navigator()->deleteCurrentPage(); })
                                       << "Anonymous[u1]";
    // The automatic page lands in the first group although the deleted one was in the second:
    // "g1[] g2[p1]" becomes "u1[u2] u3[]".
    QTest::newRow("last page of the last non-empty group deleted")
        << Edit([](NavigatorWorld& w) {
               groupPages(w);
               // g1[] g2[p1]: the page moves into the second group.
               const QString second = w.groupRow(1)->data(0, Qt::WhatsThisRole).toString();
               w.navigator()->undoMovePage(KtPageRecord{second, w.pageId(0), QString(), 0});
           })
        << Edit([](NavigatorWorld& w) { w.navigator()->deleteCurrentPage(); }) << "u1[u2] u3[]";
    QTest::newRow("every group deleted")
        << Edit([](NavigatorWorld& w) {
               w.addPagesUpTo(2);
               groupPages(w);
           })
        << Edit([](NavigatorWorld& w) {
               // Opens the deletion mode, ticks everything and carries the deletion out. With no
               // group left the tree falls back to the flat form, holding one automatic page.
               w.navigator()->onDeleteBtn();
               w.navigator()->onCheckToggled(true);
               w.navigator()->onSelectBtn();
           })
        << "Anonymous[u1]";
    QTest::newRow("first grouping") << Edit([](NavigatorWorld& w) { w.addPagesUpTo(2); })
                                    << Edit([](NavigatorWorld& w) { groupPages(w); }) << "u1[u2 u3] u4[]";
    QTest::newRow("group added") << Edit([](NavigatorWorld& w) { groupPages(w); })
                                 << Edit([](NavigatorWorld& w) { groupPages(w); }) << "u1[u2] u3[] u4[]";
    QTest::newRow("flat page moved")
        << Edit([](NavigatorWorld& w) { w.addPagesUpTo(3); })
        << Edit([](NavigatorWorld& w) {
               // The tree has moved the first page to the end, then reports it.
               const QString id = w.pageId(0);
               // The pair imitates a drag: undoMovePage() puts the row at its new place, index 2
               // being the end of three pages, and onMovePage() gets the old index 0. The id is
               // read first, since after the move position 0 holds another page.
               w.navigator()->undoMovePage(KtPageRecord{"Anonymous", id, QString(), 2});
               w.navigator()->onMovePage(QString(), 0, id, QString(), QString());
           })
        << "Anonymous[u1 u2 u3]";
    QTest::newRow("page moved to another group")
        << Edit([](NavigatorWorld& w) {
               w.addPagesUpTo(2);
               groupPages(w);
           })
        << Edit([](NavigatorWorld& w) {
               const QString first = w.groupRow(0)->data(0, Qt::WhatsThisRole).toString();
               const QString second = w.groupRow(1)->data(0, Qt::WhatsThisRole).toString();
               const QString id = w.pageId(0);
               // The record names the target group and index; onMovePage() takes the source group
               // and index first and the target group last.
               w.navigator()->undoMovePage(KtPageRecord{second, id, QString(), 0});
               w.navigator()->onMovePage(first, 0, id, QString(), second);
           })
        << "u1[u2] u3[u4]";
    QTest::newRow("group moved")
        << Edit([](NavigatorWorld& w) {
               w.addPagesUpTo(2);
               groupPages(w);
           })
        << Edit([](NavigatorWorld& w) {
               const QString first = w.groupRow(0)->data(0, Qt::WhatsThisRole).toString();
               // The lists of the record run in parallel, one note and one thumbnail per page, so
               // two pages need two entries in each. Index 1 is the target row, while
               // onMoveGroup() gets the old one, 0: "g1[a b] g2[]" becomes "g2[] g1[a b]".
               KtGroupRecord after{first, QStringLiteral("Default"), 1, {w.pageId(0), w.pageId(1)}, {"", ""},
                                   {QPixmap(), QPixmap()}};
               w.navigator()->undoMoveGroup(after);
               w.navigator()->onMoveGroup(first, 0);
           })
        << "u1[] u2[u3 u4]";
    QTest::newRow("page with a note deleted")
        << Edit([](NavigatorWorld& w) {
               w.addPagesUpTo(2);
               // The note is on the last page, which is current after addPagesUpTo() and so is the
               // one deleted. Undo has to bring the note back along with the page.
               w.navigator()->onChangePageNote("Anonymous", w.pageId(1), "remember this");
           })
        << Edit([](NavigatorWorld& w) { w.navigator()->deleteCurrentPage(); }) << "Anonymous[u1]";
    QTest::newRow("group with a noted page deleted")
        << Edit([](NavigatorWorld& w) {
               w.addPagesUpTo(2);
               groupPages(w);
               const QString first = w.groupRow(0)->data(0, Qt::WhatsThisRole).toString();
               w.navigator()->onChangePageNote(first, w.pageId(0), "kept with its group");
               w.navigator()->setCurrentPage(0);
           })
        << Edit([](NavigatorWorld& w) {
               // Supplies the Yes for the confirmation, so it has to be in place before
               // deleteGroup runs. Both pages go with their group, and the remaining empty group
               // gets an automatic page, hence "u1[u2]".
               MessageBoxAnswers yes({QMessageBox::Yes});
               auto* header = w.tree()->itemWidget(w.groupRow(0), 0);
               QVERIFY(header);
               QVERIFY(QMetaObject::invokeMethod(header, "deleteGroup"));
           })
        << "u1[u2]";
    QTest::newRow("noted page moved to another group")
        << Edit([](NavigatorWorld& w) {
               w.addPagesUpTo(2);
               groupPages(w);
               const QString first = w.groupRow(0)->data(0, Qt::WhatsThisRole).toString();
               w.navigator()->onChangePageNote(first, w.pageId(0), "moves along");
           })
        << Edit([](NavigatorWorld& w) {
               const QString first = w.groupRow(0)->data(0, Qt::WhatsThisRole).toString();
               const QString second = w.groupRow(1)->data(0, Qt::WhatsThisRole).toString();
               const QString id = w.pageId(0);
               w.navigator()->undoMovePage(KtPageRecord{second, id, "moves along", 0});
               w.navigator()->onMovePage(first, 0, id, "moves along", second);
           })
        << "u1[u2] u3[u4]";
}

void TestPageNavigator::editUndoRedo()
{
    QFETCH(Edit, setup);
    QFETCH(Edit, edit);
    QFETCH(QString, shapeAfter);
    QTemporaryDir dir;
    // Held by pointer so that the first world can be torn down before a second one is built to
    // open the saved package. w must not be used after that reset.
    auto edited = std::make_unique<NavigatorWorld>();
    NavigatorWorld& w = *edited;
    setup(w);
    // With the steps of setup dropped, canUndo() turning false after one undo proves that the edit
    // made a single step.
    w.undo()->clear();
    // Board.xml holds the tree's pages group by group; it drops a group that a page move leaves
    // empty, which the tree keeps.
    // The lesson model and the tree agree in order, groups and notes, and Board.xml with both.
    const auto agree = [](NavigatorWorld& w) {
        // A QCOMPARE that fails here returns from this lambda alone, so the test goes on with the
        // failure recorded.
        QCOMPARE(w.navigator()->panelDifference(), QString());
        QCOMPARE(NavigatorWorld::withoutEmptyGroups(w.boardShape()), NavigatorWorld::withoutEmptyGroups(w.treeShape()));
        QCOMPARE(w.boardSlideList(), w.navigator()->getAllPageIds());
        QCOMPARE(w.navigator()->pageCount(), w.navigator()->getAllPageIds().count(';'));
        QCOMPARE(w.boardNotes(), w.lessonNotes());
        QVERIFY(!currentId(w).isEmpty());
    };
    const QString before = w.treeShape();
    const QString boardBefore = w.boardShape();
    const QString notesBefore = w.lessonNotes();
    agree(w);
    edit(w);
    // A QVERIFY that fails inside the edit, as in the row that deletes a group, returns from the
    // edit's lambda alone. Without this stop the checks below would run on an edit that did not
    // happen.
    if (QTest::currentTestFailed())
        return;
    const QString after = w.treeShape();
    const QString boardAfter = w.boardShape();
    const QString notesAfter = w.lessonNotes();
    QCOMPARE(NavigatorWorld::named(after), shapeAfter);
    agree(w);

    // One step, undone and redone twice; the tree comes back exactly, and so does Board.xml but
    // for the groups a move left empty.
    for (int round = 0; round < 2; ++round) {
        // The second round catches an undo or redo that works once but damages what the step has
        // stored.
        QVERIFY(w.undo()->canUndo());
        w.undo()->undo(1);
        QVERIFY(!w.undo()->canUndo());
        QCOMPARE(w.treeShape(), before);
        QCOMPARE(NavigatorWorld::withoutEmptyGroups(w.boardShape()), NavigatorWorld::withoutEmptyGroups(boardBefore));
        QCOMPARE(w.lessonNotes(), notesBefore);
        agree(w);
        w.undo()->redo(1);
        QCOMPARE(w.treeShape(), after);
        QCOMPARE(NavigatorWorld::withoutEmptyGroups(w.boardShape()), NavigatorWorld::withoutEmptyGroups(boardAfter));
        QCOMPARE(w.lessonNotes(), notesAfter);
        agree(w);
    }

    // Saved and opened again: the same pages in the same groups with the same notes.
    const QString package = dir.filePath("Edited.KTF");
    QVERIFY(w.saveAs(package));
    edited.reset();
    NavigatorWorld reopened;
    reopened.open(package);
    // Raw ids are compared, so pages and groups must keep their ids through the package.
    QCOMPARE(NavigatorWorld::withoutEmptyGroups(reopened.treeShape()), NavigatorWorld::withoutEmptyGroups(after));
    QCOMPARE(reopened.lessonNotes(), notesAfter);
    agree(reopened);
}

void TestPageNavigator::cutPageIsPastedBack()
{
    // A page cut and pasted after another is a page of the lesson again: in the model, the tree
    // and Board.xml, and its steps undo to where it was.
    NavigatorWorld w;
    w.addPagesUpTo(3);
    w.undo()->clear();
    const QStringList ids{w.pageId(0), w.pageId(1), w.pageId(2)};
    // From here the stack grows by four steps: this switch, the cut, the next switch and the
    // paste. The three undos at the end take back the last three, and this first switch stays on
    // the stack.
    w.navigator()->setCurrentPage(0);
    w.tree()->onCutItem();
    QCOMPARE(w.navigator()->getAllPageIds(), ids[1] + ';' + ids[2] + ';');
    // After the cut the list is ids[1] ids[2], so index 1 is ids[2] and the paste lands behind it.
    w.navigator()->setCurrentPage(1);
    w.tree()->onPasteItem();
    QCOMPARE(w.navigator()->getAllPageIds(), ids[1] + ';' + ids[2] + ';' + ids[0] + ';');
    QCOMPARE(w.navigator()->panelDifference(), QString());
    QCOMPARE(w.boardSlideList(), w.navigator()->getAllPageIds());
    QCOMPARE(w.boardShape(), w.treeShape());
    w.undo()->undo(1);
    QCOMPARE(w.navigator()->getAllPageIds(), ids[1] + ';' + ids[2] + ';');
    QCOMPARE(w.boardSlideList(), w.navigator()->getAllPageIds());
    w.undo()->undo(1);   // the switch to the page the paste went after
    w.undo()->undo(1);   // the cut
    QCOMPARE(w.navigator()->getAllPageIds(), ids.join(';') + ';');
    QCOMPARE(w.navigator()->panelDifference(), QString());
    QCOMPARE(w.boardShape(), w.treeShape());
}

void TestPageNavigator::deletionMode()
{
    NavigatorWorld w;
    w.addPagesUpTo(3);
    w.navigator()->show();
    w.navigator()->onDeleteBtn();
    QVERIFY(w.navigator()->isDeletionModeOpen());
    // Adding a page closes the deletion mode first.
    w.navigator()->addPage(TYPE_PAGE::WHITE_PAGE);
    QVERIFY(!w.navigator()->isDeletionModeOpen());
    // Closing the mode does not swallow the request: three pages and the new one make four.
    QCOMPARE(w.navigator()->pageCount(), 4);
    // Hiding the panel closes it too.
    w.navigator()->onDeleteBtn();
    w.navigator()->hide();
    QVERIFY(!w.navigator()->isDeletionModeOpen());
}

void TestPageNavigator::twoQuickDuplications()
{
    NavigatorWorld w;
    const QString source = w.pageId(0);
    // Both requests before the reader has read back either copy.
    w.tree()->onDuplicateItem();
    w.tree()->onDuplicateItem();
    QCOMPARE(w.navigator()->pageCount(), 3);
    // The pages count at once, but their undo steps arrive later. canUndo() can turn true with the
    // first copy alone, so the next wait looks for both copies in Board.xml.
    QTRY_COMPARE_WITH_TIMEOUT(w.undo()->canUndo(), true, KtTests::kWaitMs);
    // Three semicolons are three listed slides, and the two spaces are those between three ids in
    // "Anonymous[a b c]". Both readers flush the queue at each try.
    QTRY_VERIFY_WITH_TIMEOUT(w.boardSlideList().count(';') == 3 && w.boardShape().count(' ') == 2, KtTests::kWaitMs);
    const QStringList ids = w.navigator()->getAllPageIds().split(';', Qt::SkipEmptyParts);
    QCOMPARE(ids.size(), 3);
    QCOMPARE(ids[0], source);
    QVERIFY(!ids[1].isEmpty() && !ids[2].isEmpty() && ids[1] != ids[2] && ids[1] != source);
    QCOMPARE(w.boardShape(), w.treeShape());
    QCOMPARE(w.boardSlideList(), w.navigator()->getAllPageIds());
    // Each copy is its own step: undone one after the other.
    w.undo()->undo(1);
    QCOMPARE(w.navigator()->pageCount(), 2);
    w.undo()->undo(1);
    QCOMPARE(w.navigator()->pageCount(), 1);
    QCOMPARE(w.boardShape(), w.treeShape());
}

void TestPageNavigator::defaultPageColour_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QColor>("colour");
    // #204060 reads as red 0x20, green 0x40 and blue 0x60. "chalk" is not a colour name that
    // QColor knows, and the last row has no entry at all; both fall back to white.
    QTest::newRow("a colour") << QByteArray("[Colors]\nFillColor=#204060\n") << QColor(0x20, 0x40, 0x60);
    QTest::newRow("not a colour: white") << QByteArray("[Colors]\nFillColor=chalk\n") << QColor(Qt::white);
    QTest::newRow("missing: white") << QByteArray() << QColor(Qt::white);
}

void TestPageNavigator::defaultPageColour()
{
    QFETCH(QByteArray, ini);
    QFETCH(QColor, colour);
    // The world is built directly because the settings text goes to its constructor, which
    // NavigatorWorld does not offer. grab and tools are declared first, in the same order as
    // there, so they outlive the window.
    Platform::FakeScreenGrab grab;
    RecordingTools tools;
    MainWindowWorld world(QRect(0, 0, 1920, 1080), ini);
    world.start();
    KtPageNavigationWidget* navigator = world.window->getPageNavigationWidget();
    QCOMPARE(navigator->defaultPageColor(), colour);
    QCOMPARE(world.window->getBoard()->currentSlide()->backgroundColor(), colour);
    // The settings dialog's invalid colour gives white pages too.
    navigator->on_DefaultPage_slot(QColor());
    QCOMPARE(navigator->defaultPageColor(), QColor(Qt::white));
}

void TestPageNavigator::snapshotPage()
{
    NavigatorWorld w;
    w.world.showAt(QRect(0, 0, 1920, 1080));
    // The page exists at once, but its picture comes later: the window is hidden meanwhile and
    // shown again afterwards. So the page count is checked before the wait and the picture after
    // it.
    w.navigator()->addPage(TYPE_PAGE::SNAPSHOT_PAGE);
    QCOMPARE(w.navigator()->pageCount(), 2);
    const QString added = w.pageId(1);
    QVERIFY(!w.world.window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w.world.window->isVisible(), KtTests::kWaitMs);
    QCOMPARE(w.grab.requests.size(), 1);
    Slide* page = w.world.window->getBoard()->getSlideById(added);
    QVERIFY(page->backgroundImagePath().endsWith(".png"));
    // Scaled to the page: the picture's file is the whole screen under the cursor.
    QCOMPARE(QImage(page->backgroundImagePath()).size(), w.grab.requests[0].size());
    // One step for the page and one for its picture.
    w.undo()->undo(1);
    // The picture is the later step, so it is undone first. The slide pointer is read between the
    // two undos because the second one takes the page out of the lesson.
    QCOMPARE(page->backgroundImagePath(), QString());
    w.undo()->undo(1);
    QCOMPARE(w.navigator()->pageCount(), 1);
}

void TestPageNavigator::snapshotPageAfterASwitch()
{
    NavigatorWorld w;
    w.world.showAt(QRect(0, 0, 1920, 1080));
    const QString first = w.pageId(0);
    w.navigator()->addPage(TYPE_PAGE::SNAPSHOT_PAGE);
    const QString added = w.pageId(1);
    // Something turns the page while the window is away: that page keeps its background.
    w.navigator()->setCurrentPage(0);
    QTRY_VERIFY_WITH_TIMEOUT(w.world.window->isVisible(), KtTests::kWaitMs);
    QCOMPARE(w.grab.requests.size(), 1);
    Board* board = w.world.window->getBoard();
    QCOMPARE(board->getSlideById(first)->backgroundImagePath(), QString());
    QCOMPARE(board->getSlideById(first)->backgroundColor(), QColor(Qt::white));
    QCOMPARE(board->getSlideById(added)->backgroundColor(), QColor(Qt::white));
    QCOMPARE(currentId(w), first);
}

KT_TEST(TestPageNavigator)
#include "TestPageNavigator.moc"
