// The undo steps of page and group edits: what each replays on the page navigator and asks of
// the file service, in order, when it is undone and redone through the board's undo stack.
#include "testsupport/CoreFixtures.h"
#include "KtTestRegistry.h"
#include "service/BackgroundState.h"
#include "service/FileService.h"
#include "service/SlideService.h"
#include "ktpagenavigationwidget/undo/KtAddGroupAction.h"
#include "ktpagenavigationwidget/undo/KtAddPageAction.h"
#include "ktpagenavigationwidget/undo/KtChangeActivePageAction.h"
#include "ktpagenavigationwidget/undo/KtDeleteGroupAction.h"
#include "ktpagenavigationwidget/undo/KtDeletePageAction.h"
#include "ktpagenavigationwidget/undo/KtMoveGroupAction.h"
#include "ktpagenavigationwidget/undo/KtMovePageAction.h"
#include "service/undo/KtPageTopicAction.h"

#include "canvas/Board.h"
#include "canvas/TextElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QtTest>

#include <functional>
#include <memory>

using ActionFactory = std::function<IAction*(IApplication*)>;
// Test data columns need types known to Qt's meta-type system. Declaring KtPageRecord also covers
// the QList<KtPageRecord> column.
Q_DECLARE_METATYPE(ActionFactory)
Q_DECLARE_METATYPE(KtPageRecord)

namespace {

// The group id given to pages outside a named group in these tests; it appears as written in the
// expected log lines.
const QString A = QStringLiteral("Anonymous");

KtPageRecord page(const QString& group, const QString& id, const QString& note, int index)
{
    return KtPageRecord{group, id, note, index};
}

// A main window with a recording navigator and board, and a file service that is never
// initialised: its Board.xml requests reach the log and nothing else.
struct World
{
    // Members are destroyed in reverse order, so the window goes first, while the file service,
    // the application and the log it was given still exist.
    QStringList log;
    FakeApplication app;
    FileService files;
    std::unique_ptr<RecordingMainWindow> window;

    World()
    {
        // The application and window refer to each other: the window is built with the
        // application's address, and only then can the application be told of the window. Tests
        // later clear one of these pointers to play a missing service or window.
        app.fileService = &files;
        window = std::make_unique<RecordingMainWindow>(&app, log);
        app.mainWindow = window.get();
        recordBoardFileRequests(files, log);
    }
    Board* board() const { return window->getBoard(); }
    RecordingNavigator* navigator() const { return window->navigator(); }

    // An 800 x 600 page on the board for each id, and the navigator's rows as given.
    void setUp(const QStringList& slideIds, const QList<KtPageRecord>& rows)
    {
        // A slide is put on the board even for a page that has no row, because restoring a page
        // without a saved thumbnail needs its slide to render from.
        for (const QString& id : slideIds) {
            auto* slide = new Slide;
            slide->setID(id);
            slide->setSceneRect(0, 0, 800, 600);
            board()->insert(slide, false);
        }
        for (const KtPageRecord& row : rows)
            navigator()->KtPageNavigationWidget::restorePageItem(row, QImage());
        // Drops whatever the preparation logged, so that a test sees only what its steps do.
        log.clear();
    }

    // Empties the log as it hands it over, so each comparison covers only the calls since the last
    // one.
    QStringList take()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }
};

} // namespace

class TestPageActions : public QObject
{
    Q_OBJECT

private slots:
    void replaysInOrder_data();
    void replaysInOrder();
    void thumbnails();
    void pageWithoutHeightGetsBlankThumbnail();
    void pageNoLongerOnTheBoardIsSkipped();
    void withoutFileServiceOnlyTheNavigatorReplays();
    void withoutMainWindowNothingHappens();
    void backgroundStepHandsBackItsPagesRecords();
};

void TestPageActions::replaysInOrder_data()
{
    QTest::addColumn<QStringList>("slides");
    QTest::addColumn<QList<KtPageRecord>>("rows");   // the navigator after the edit
    QTest::addColumn<ActionFactory>("action");
    QTest::addColumn<QStringList>("undo");
    QTest::addColumn<QStringList>("redo");

    // In the deletePage line p2 is already missing from the list, while in the addPage line it is
    // already there. The two spaces before the 1 in the restorePageItem line stand around an empty
    // note.
    QTest::newRow("page added")
        << QStringList{"p1", "p2"} << QList<KtPageRecord>{page(A, "p1", "", 0), page(A, "p2", "", 1)}
        << ActionFactory([](IApplication* app) { return new KtAddPageAction(app, page(A, "p2", "", 1)); })
        << QStringList{"removePageItem p2", "deletePage p1; Anonymous p2"}
        << QStringList{"restorePageItem Anonymous p2  1", "addPage p1;p2; Anonymous 1 p2"};

    // Each page comes back with the page list of its own moment, after the page before it.
    QTest::newRow("pages deleted, no replacement: only they are touched")
        << QStringList{"p1", "p2", "p3"} << QList<KtPageRecord>{page(A, "p1", "", 0)}
        << ActionFactory([](IApplication* app) {
               // Redo removes p2 while p3 still has its row, hence the list p1;p3; in the first
               // deletePage line and p1; in the second.
               return new KtDeletePageAction(app, {page(A, "p2", "two", 1), page(A, "p3", "three", 2)});
           })
        << QStringList{"restorePageItem Anonymous p2 two 1", "addPage p1;p2; Anonymous 1 p2",
                       "restorePageItem Anonymous p3 three 2", "addPage p1;p2;p3; Anonymous 2 p3"}
        << QStringList{"removePageItem p2", "deletePage p1;p3; Anonymous p2", "removePageItem p3",
                       "deletePage p1; Anonymous p3"};

    // r leaves before p1 returns, so for a moment the list is empty and deletePage shows two
    // spaces in a row. Redo passes through the same empty state the other way round.
    QTest::newRow("last page deleted, the navigator added one")
        << QStringList{"p1", "r"} << QList<KtPageRecord>{page(A, "r", "", 0)}
        << ActionFactory([](IApplication* app) {
               return new KtDeletePageAction(app, {page(A, "p1", "note", 0)}, page(A, "r", "", 0));
           })
        << QStringList{"removePageItem r", "deletePage  Anonymous r", "restorePageItem Anonymous p1 note 0",
                       "addPage p1; Anonymous 0 p1"}
        << QStringList{"removePageItem p1", "deletePage  Anonymous p1", "restorePageItem Anonymous r  0",
                       "addPage r; Anonymous 0 r"};

    // No rows are needed, because the step is expected only to pass an id to the navigator; the
    // constructor takes the new id first, then the old one.
    QTest::newRow("page switched")
        << QStringList{"p1", "p2"} << QList<KtPageRecord>{}
        << ActionFactory([](IApplication* app) { return new KtChangeActivePageAction(app, "p2", "p1"); })
        << QStringList{"selectPageById p1"} << QStringList{"selectPageById p2"};

    // The records differ in group and index, so the log shows which one was passed: G1 at 0 for
    // undo, G2 at 3 for redo.
    QTest::newRow("page moved")
        << QStringList{} << QList<KtPageRecord>{}
        << ActionFactory([](IApplication* app) {
               return new KtMovePageAction(app, page("G1", "p1", "", 0), page("G2", "p1", "", 3));
           })
        << QStringList{"undoMovePage G1 p1 0"} << QStringList{"undoMovePage G2 p1 3"};

    QTest::newRow("group moved")
        << QStringList{} << QList<KtPageRecord>{}
        << ActionFactory([](IApplication* app) {
               return new KtMoveGroupAction(app, KtGroupRecord{"G", "Name", 0, {}, {}, {}},
                                            KtGroupRecord{"G", "Name", 2, {}, {}, {}});
           })
        << QStringList{"undoMoveGroup G 0"} << QStringList{"undoMoveGroup G 2"};

    // Undo finds the group by its id alone; name and index matter only when it is added again.
    QTest::newRow("group added")
        << QStringList{} << QList<KtPageRecord>{}
        << ActionFactory([](IApplication* app) { return new KtAddGroupAction(app, "G", "Fractions", 2); })
        << QStringList{"deleteGroup G"} << QStringList{"addGroup G Fractions 2"};

    // Undo needs no ids, whereas redo hands over both, so that the groups come back under the same
    // ids and names.
    QTest::newRow("first grouping makes two groups")
        << QStringList{} << QList<KtPageRecord>{}
        << ActionFactory([](IApplication* app) { return new KtAddGroupAction(app, "G1", "One", "G2", "Two"); })
        << QStringList{"undoFirstAddGroup"} << QStringList{"redoFirstAddGroup G1,G2 One,Two"};

    // The group's pages come back with their saved thumbnails; the navigator writes the group.
    QTest::newRow("group deleted, the navigator added a page")
        << QStringList{"q1", "q2", "r"} << QList<KtPageRecord>{page(A, "r", "", 0)}
        << ActionFactory([](IApplication* app) {
               // Null pixmaps are enough here, since the log lines carry no picture. Redo is
               // expected to delete the group in one call, without a deletePage for q1 or q2.
               const KtGroupRecord group{"G", "Fractions", 0, {"q1", "q2"}, {"n1", "n2"}, {QPixmap(), QPixmap()}};
               return new KtDeleteGroupAction(app, {group}, page(A, "r", "", 0));
           })
        << QStringList{"removePageItem r", "deletePage  Anonymous r", "addGroup G Fractions 0",
                       "restorePageItem G q1 n1 0", "addPage q1; G 0 q1",
                       "restorePageItem G q2 n2 1", "addPage q1;q2; G 1 q2"}
        << QStringList{"deleteGroup G", "restorePageItem Anonymous r  0", "addPage r; Anonymous 0 r"};
}

void TestPageActions::replaysInOrder()
{
    QFETCH(QStringList, slides);
    QFETCH(QList<KtPageRecord>, rows);
    QFETCH(ActionFactory, action);
    World world;
    world.setUp(slides, rows);
    UndoManager* stack = world.board()->undoManager();
    // The factory is called only here because the step needs the address of this world's
    // application, which did not exist when the data rows were built.
    stack->push(action(&world.app));
    QVERIFY(world.log.isEmpty());   // pushed after the edit, not run

    stack->undo(1);
    QTEST(world.take(), "undo");
    stack->redo(1);
    QTEST(world.take(), "redo");
    // Undoing a second time shows that the step still has its records after a full round and
    // replays them in the same order.
    stack->undo(1);
    QTEST(world.take(), "undo");
    // Destroyed in the undone state by the world.
}

void TestPageActions::thumbnails()
{
    World world;
    world.setUp({"p1", "q1"}, {});
    // 30 x 20 is unlike any size that rendering gives, as rendered thumbnails are 150 high, so the
    // size alone tells a saved picture from a fresh one.
    QPixmap saved(30, 20);
    saved.fill(Qt::red);

    KtDeletePageAction pages(&world.app, {page(A, "p1", "", 0)});
    // Called directly, without the undo stack, since only the thumbnails matter here.
    pages.undo();
    KtDeleteGroupAction group(&world.app, {KtGroupRecord{"G", "", 0, {"q1"}, {""}, {saved}}});
    group.undo();

    // Rendered from the 800 x 600 page, 150 high; the group's page keeps its saved picture.
    QCOMPARE(world.navigator()->thumbnailSizes, (QList<QSize>{QSize(200, 150), QSize(30, 20)}));
    QCOMPARE(world.navigator()->thumbnails[1], saved.toImage());
}

void TestPageActions::pageWithoutHeightGetsBlankThumbnail()
{
    World world;
    world.setUp({"p1"}, {});
    // With a height of 0 the proportions cannot be worked out, so the width falls back to the
    // fixed height of 150 and nothing is painted over the white fill.
    world.board()->getSlideById("p1")->setSceneRect(0, 0, 800, 0);

    // The temporary step lives until the end of this statement, long enough for its redo.
    KtAddPageAction(&world.app, page(A, "p1", "", 0)).redo();

    QCOMPARE(world.navigator()->thumbnailSizes, QList<QSize>{QSize(150, 150)});
    QCOMPARE(world.navigator()->thumbnails[0].pixel(75, 75), qRgb(255, 255, 255));
    QCOMPARE(world.take().size(), 2);   // the page row and its Board.xml record still come back
}

void TestPageActions::pageNoLongerOnTheBoardIsSkipped()
{
    World world;
    world.setUp({"p1"}, {});

    // "gone" has no slide on the board, so neither its row nor its file record is touched. The
    // loop goes on, and p1 after it is restored in full.
    KtDeletePageAction(&world.app, {page(A, "gone", "", 0), page(A, "p1", "", 0)}).undo();

    QCOMPARE(world.take(), (QStringList{"restorePageItem Anonymous p1  0", "addPage p1; Anonymous 0 p1"}));
}

void TestPageActions::withoutFileServiceOnlyTheNavigatorReplays()
{
    World world;
    world.setUp({"p1"}, {});
    // The service is looked up at each replay, so clearing the pointer is enough: the row calls
    // still run and the file calls are left out.
    world.app.fileService = nullptr;

    KtAddPageAction action(&world.app, page(A, "p1", "", 0));
    action.redo();
    action.undo();

    QCOMPARE(world.take(), (QStringList{"restorePageItem Anonymous p1  0", "removePageItem p1"}));
}

void TestPageActions::withoutMainWindowNothingHappens()
{
    World world;
    world.setUp({"p1"}, {});
    // Only the application's pointer is cleared. The window lives on in the world with its
    // recorders, so a call that still reached its navigator would show up in the log.
    world.app.mainWindow = nullptr;
    const KtGroupRecord group{"G", "", 0, {"p1"}, {""}, {QPixmap()}};
    // One step of each page and group kind, given ids and records that would lead to calls if a
    // navigator were found.
    std::vector<std::unique_ptr<IAction>> actions;
    actions.emplace_back(new KtAddPageAction(&world.app, page(A, "p1", "", 0)));
    actions.emplace_back(new KtDeletePageAction(&world.app, {page(A, "p1", "", 0)}, page(A, "p1", "", 0)));
    actions.emplace_back(new KtChangeActivePageAction(&world.app, "p1", "p1"));
    actions.emplace_back(new KtMovePageAction(&world.app, page(A, "p1", "", 0), page(A, "p1", "", 0)));
    actions.emplace_back(new KtMoveGroupAction(&world.app, group, group));
    actions.emplace_back(new KtAddGroupAction(&world.app, "G", "", 0));
    actions.emplace_back(new KtDeleteGroupAction(&world.app, {group}));

    for (const std::unique_ptr<IAction>& action : actions) {
        action->undo();
        action->redo();
    }
    QVERIFY(world.log.isEmpty());
}

namespace {

// Stands in for the slide service and only writes down which state, kind and element a background
// step passes, changing no slide.
class RecordingSlideService : public SlideService
{
public:
    void undoBackgroundChange(const BackgroundState& before, int kind, IElement* element) override
    {
        record("undo", before, kind, element);
    }
    void redoBackgroundChange(const BackgroundState& after, int kind, IElement* element) override
    {
        record("redo", after, kind, element);
    }

    QStringList log;

private:
    void record(const char* what, const BackgroundState& state, int kind, IElement* element)
    {
        // Reading the element proves it is still alive while the step holds it.
        log.append(QString("%1 %2 %3 %4 %5").arg(what, state.slideId, state.color.name()).arg(kind)
                       .arg(element ? element->id() : QString("none")));
    }
};

} // namespace

void TestPageActions::backgroundStepHandsBackItsPagesRecords()
{
    World world;
    world.setUp({"p1", "p2"}, {});
    RecordingSlideService slides;
    // Kept as a plain pointer to a local object, so it has to be cleared before that object goes
    // away.
    world.app.slideService = &slides;

    // An element turned into the background of p1 leaves the page; its slide keeps it.
    Slide* p1 = world.board()->getSlideById("p1");
    auto* element = new TextElement;
    p1->add(element, true);
    // Taken off the slide again, so that the step is given an element that is no longer among the
    // page's own.
    p1->remove(element, true);

    auto* before = new BackgroundState;
    before->slideId = "p1";
    before->color = Qt::white;
    auto* after = new BackgroundState;
    after->slideId = "p1";
    // No colour is set for this state, so its log line shows #000000, which tells it from the
    // white of the state before.
    after->type = 1;
    // Makes p2 the current slide, so that log lines naming p1 prove the page comes from the
    // records and not from what is shown.
    world.board()->setSlide(world.board()->getSlideById("p2"));
    world.board()->undoManager()->push(new KtPageTopicAction(&world.app, before, after, 1, element));

    world.board()->undoManager()->undo(1);
    world.board()->undoManager()->redo(1);
    // Cleared before the last undo to play a missing service. It also leaves no pointer to the
    // local service, which is destroyed before the world.
    world.app.slideService = nullptr;
    world.board()->undoManager()->undo(1);   // no slide service: nothing

    // Two lines for three replays: the last undo adds none.
    QCOMPARE(slides.log, (QStringList{QString("undo p1 #ffffff 1 %1").arg(element->id()),
                                      QString("redo p1 #000000 1 %1").arg(element->id())}));
}

KT_TEST(TestPageActions)
#include "TestPageActions.moc"
