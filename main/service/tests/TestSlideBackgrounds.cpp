/*
 * Follows page backgrounds through the slide service by the requests it sends to storage. The
 * tests write setups and changes as short strings of steps, run them on a SlideWorld and compare
 * the logged requests, in order, with the expected text. Others check background types, the undo
 * stack and the elements on the page, including role pictures that come and go with the
 * background. Reading the log also empties it, so setup requests have to be taken out before the
 * change under test. The picture paths are shared by the tests and must be written first.
 */
#include "KtTestRegistry.h"

#include "testsupport/SlideServiceFixtures.h"
#include "service/BackgroundState.h"
#include "utils/ScreenScale.h"

#include "canvas/Board.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "platform/Folders.h"

#include <QDataStream>
#include <QImage>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Change = std::function<void(SlideWorld&)>;
Q_DECLARE_METATYPE(Change)

// Page backgrounds: what each change writes, its undo step, and the pictures dropped as background
// roles.
class TestSlideBackgrounds : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before the table functions and tests, so the picture paths are already set
    // when the table puts them into its expected strings.
    void initTestCase();
    void fillOfEachBackground();
    void undoAndRedo_data();
    void undoAndRedo();
    void replaysPushNoStepAndReportOnce();
    void pictureElementMadeTheBackground();
    void rolesFollowThePictureOfTheirPage();
    void droppedRoleIsScaledForTheScreen();

private:
    // Holds both pictures and the data folder of the role tests, so it has to last for all tests
    // of the class.
    QTemporaryDir m_dir;
};

namespace {

QString g_png;
// Same size and colour as g_png, only the path differs: a test that sees a change of picture sees
// it by the path alone.
QString g_other;
// The same value appears in lower case in the expected requests, as "#1874cd".
const QColor kBlue("#1874cd");

// Steps of a background: c colour, p picture, q another picture, g the default grid, x cleared.
void apply(SlideWorld& w, const QString& steps)
{
    // Steps run from left to right, so "cg" sets the colour and then puts the grid over it. An
    // empty string does nothing, and so does an unknown letter. The picture steps pass false and
    // 255, which appear in the requests as "0;255".
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'c': w.slides->setBackgroundColor(kBlue, false); break;
        case 'p': w.slides->changeSlideBackground(g_png, false, 255, false, nullptr, true); break;
        case 'q': w.slides->changeSlideBackground(g_other, false, 255, false, nullptr, true); break;
        case 'g': w.slides->setBackgroundGrid(BackgroundGridData()); break;
        case 'x': w.slides->clearBackground(); break;
        }
    }
}

// The requests that store backgrounds (fill and picture relations), in order.
QStringList backgroundRequests(SlideWorld& w)
{
    // Taking the log removes all its lines, including those filtered out here. A second call
    // therefore returns just what came later, and a call with an unused result serves to discard
    // the setup.
    QStringList kept;
    for (const QString& line : w.takeLog())
        if (line.contains("BackgroundType") || line.contains("Relation"))
            kept << line;
    return kept;
}

QMimeData* roleDrag(const QString& kind, const QString& path)
{
    // The caller owns the result; the tests hold it in a unique_ptr. The data is two strings in
    // QDataStream form, the kind first and then the path, and the test of the roles shows that the
    // kind decides whether a drop is taken.
    auto* mime = new QMimeData;
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << kind << path;
    mime->setData("BackRole/x-dnditemdata", data);
    return mime;
}

} // namespace

void TestSlideBackgrounds::initTestCase()
{
    QVERIFY(m_dir.isValid());
    g_png = writePicture(m_dir.filePath("bg.png"), QSize(100, 80), Qt::green);
    g_other = writePicture(m_dir.filePath("other.png"), QSize(100, 80), Qt::green);
    QVERIFY(!g_png.isEmpty() && !g_other.isEmpty());
}

void TestSlideBackgrounds::fillOfEachBackground()
{
    SlideWorld w;
    // The page size is part of the stored picture fill, so it is read from the service and not
    // fixed here. A page of 1280 x 720 would give "1280;720".
    const QSize page = w.slides->getCurrentResolutionBackgroundItemRect().size().toSize();
    const QString size = QString("%1;%2").arg(page.width()).arg(page.height());
    w.slides->setBackgroundColor(Qt::white, true);
    w.slides->setBackgroundGrid(BackgroundGridData());
    // The grid does not replace the colour but joins it: the second request is ColorGrid and
    // repeats the white of the first.
    const QStringList whitePage{"changeBackgroundType P Color #ffffff",
                                "changeBackgroundType P ColorGrid #ffffff;3;0;60;3;#333333"};
    QCOMPARE(backgroundRequests(w), whitePage);
    w.slides->changeSlideBackground(g_png, true, 200, false, nullptr, true);
    // The picture's id is new in each run. Giving it the name "a" makes the log comparable, and
    // this must happen before the log is read in the comparison below.
    w.name(w.page->backgroundImageID(), "a");
    // The colour gives way to the picture, while the grid stays: the fill becomes ImageGrid and
    // still ends with the grid's values. The "1;200" is the scaled flag and alpha passed above.
    const QStringList pictureRequests{"addRelation P " + g_png + " a",
                                      "changeBackgroundType P ImageGrid a;1;200;" + size + ";3;0;60;3;#333333"};
    QCOMPARE(backgroundRequests(w), pictureRequests);
    // Reading the page gives what the page property panel shows.
    int type = -1;
    QColor colour;
    QString path;
    bool scaled = false;
    int alpha = 0;
    QSize pictureSize;
    BackgroundGridData grid;
    grid.nGridType = 0;
    QCOMPARE(w.slides->getCurrentSlideBackground(type, colour, path, scaled, alpha, pictureSize, grid),
             w.page->backgroundImageID());
    // Type 5 is a picture with a grid. The other tests meet 0 after clearing, 1 for a picture, 2
    // for a colour and 4 for a colour with a grid.
    QCOMPARE(type, 5);
    QVERIFY(!colour.isValid());  // a picture with a grid does not report the colour under it
    QCOMPARE(path, g_png);
    QVERIFY(scaled);
    QCOMPARE(alpha, 200);
    // This is the size of the page, not the 100 x 80 of the picture file.
    QCOMPARE(pictureSize, page);
    QCOMPARE(grid, BackgroundGridData());

    w.slides->clearBackground();
    // Clearing sends an empty type and empty data, hence the two spaces after P. The exact list
    // also shows that clearing sends no request to delete the picture's relation, unlike setting a
    // colour over a picture.
    QCOMPARE(backgroundRequests(w), QStringList{"changeBackgroundType P  "});
    // The page rectangle the engine reports is stored too.
    w.page->setRawBackgroundRect(QRectF(0, 0, 640, 360));
    // Reads the log directly, because backgroundRequests() would filter this line out: it contains
    // neither "BackgroundType" nor "Relation".
    QCOMPARE(w.takeLog(), QStringList{"changeBackgroundRect P 0,0,640,360"});
}

void TestSlideBackgrounds::undoAndRedo_data()
{
    // "before" and "change" are step strings for apply(). The three lists hold the exact requests,
    // in order, of the change itself, of one undo and of one redo. PAGE stands in for the page
    // size, which is known only once the test has its SlideWorld.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("done");
    QTest::addColumn<QStringList>("undone");
    QTest::addColumn<QStringList>("redone");
    const QString grid = ";3;0;60;3;#333333";
    // The picture of the steps gets ids u1.png, u2.png ... in the order they are made.
    QTest::newRow("none, colour set: undo clears")
        << "" << "c" << QStringList{"changeBackgroundType P Color #1874cd"}
        << QStringList{"changeBackgroundType P  "} << QStringList{"changeBackgroundType P Color #1874cd"};
    QTest::newRow("colour, grid set: undo clears only the grid")
        << "c" << "g" << QStringList{"changeBackgroundType P ColorGrid #1874cd" + grid}
        << QStringList{"changeBackgroundType P Color #1874cd"}
        << QStringList{"changeBackgroundType P ColorGrid #1874cd" + grid};
    // Both parts were cleared, so undo restores them one after the other and sends two requests.
    // The second, ColorGrid, is the state that remains.
    QTest::newRow("colour and grid, cleared: undo sets the colour, then the grid")
        << "cg" << "x" << QStringList{"changeBackgroundType P  "}
        << QStringList{"changeBackgroundType P Color #1874cd", "changeBackgroundType P ColorGrid #1874cd" + grid}
        << QStringList{"changeBackgroundType P  "};
    // Here the new fill is stored first and the old picture's relation deleted after it. Undo adds
    // the picture anew, so it gets u2.png instead of its former id, and redo has to delete that
    // one.
    QTest::newRow("picture, colour set: the picture's relation goes, undo brings the picture back")
        << "p" << "c"
        << QStringList{"changeBackgroundType P Color #1874cd", "deleteMultipleRelations P u1.png"}
        << QStringList{"addRelation P " + g_png + " u2.png", "changeBackgroundType P Image u2.png;0;255;PAGE"}
        << QStringList{"changeBackgroundType P Color #1874cd", "deleteMultipleRelations P u2.png"};
    // A picture set over a picture works in the other order: the old relation goes first. The ids
    // count on through the replays: u1 before the change, u2 from it, u3 from undo and u4 from
    // redo, although only two files are involved.
    QTest::newRow("picture, another picture set: undo restores the first")
        << "p" << "q"
        << QStringList{"deleteMultipleRelations P u1.png", "addRelation P " + g_other + " u2.png",
                       "changeBackgroundType P Image u2.png;0;255;PAGE"}
        << QStringList{"deleteMultipleRelations P u2.png", "addRelation P " + g_png + " u3.png",
                       "changeBackgroundType P Image u3.png;0;255;PAGE"}
        << QStringList{"deleteMultipleRelations P u3.png", "addRelation P " + g_other + " u4.png",
                       "changeBackgroundType P Image u4.png;0;255;PAGE"};
    // The grid was there before the change, so undo takes away the colour alone and the fill falls
    // back to Grid.
    QTest::newRow("grid, colour set: undo clears the colour part")
        << "g" << "c" << QStringList{"changeBackgroundType P ColorGrid #1874cd" + grid}
        << QStringList{"changeBackgroundType P Grid 3;0;60;3;#333333"}
        << QStringList{"changeBackgroundType P ColorGrid #1874cd" + grid};
    QTest::newRow("grid, picture set: undo clears the picture part")
        << "g" << "p"
        << QStringList{"addRelation P " + g_png + " u1.png", "changeBackgroundType P ImageGrid u1.png;0;255;PAGE" + grid}
        << QStringList{"changeBackgroundType P Grid 3;0;60;3;#333333"}
        << QStringList{"addRelation P " + g_png + " u2.png", "changeBackgroundType P ImageGrid u2.png;0;255;PAGE" + grid};
    // Undo first stores the picture with a new relation and a plain Image fill, then adds the grid
    // to it. Both requests name u2.png, the id of the restored picture.
    QTest::newRow("picture and grid, cleared: the picture comes back, then the grid")
        << "pg" << "x" << QStringList{"changeBackgroundType P  "}
        << QStringList{"addRelation P " + g_png + " u2.png", "changeBackgroundType P Image u2.png;0;255;PAGE",
                       "changeBackgroundType P ImageGrid u2.png;0;255;PAGE" + grid}
        << QStringList{"changeBackgroundType P  "};
    // The picture is not touched by any of the three moves, so u1.png stays and no relation is
    // added or deleted.
    QTest::newRow("picture, grid set: undo clears the grid part")
        << "p" << "g" << QStringList{"changeBackgroundType P ImageGrid u1.png;0;255;PAGE" + grid}
        << QStringList{"changeBackgroundType P Image u1.png;0;255;PAGE"}
        << QStringList{"changeBackgroundType P ImageGrid u1.png;0;255;PAGE" + grid};
    QTest::newRow("grid, cleared: undo sets the grid")
        << "g" << "x" << QStringList{"changeBackgroundType P  "}
        << QStringList{"changeBackgroundType P Grid 3;0;60;3;#333333"} << QStringList{"changeBackgroundType P  "};
    // Undo needs one request here, against two in the row that clears colour and grid: the grid
    // stayed on the page under the picture, so setting the colour alone already gives ColorGrid.
    QTest::newRow("colour and grid, picture set: undo sets the colour")
        << "cg" << "p"
        << QStringList{"addRelation P " + g_png + " u1.png", "changeBackgroundType P ImageGrid u1.png;0;255;PAGE" + grid}
        << QStringList{"changeBackgroundType P ColorGrid #1874cd" + grid}
        << QStringList{"addRelation P " + g_png + " u2.png", "changeBackgroundType P ImageGrid u2.png;0;255;PAGE" + grid};
}

void TestSlideBackgrounds::undoAndRedo()
{
    QFETCH(QString, before);
    QFETCH(QString, change);
    QFETCH(QStringList, done);
    QFETCH(QStringList, undone);
    QFETCH(QStringList, redone);
    SlideWorld w;
    const QSize page = w.slides->getCurrentResolutionBackgroundItemRect().size().toSize();
    const QString pageSize = QString("%1;%2").arg(page.width()).arg(page.height());
    // Loops over pointers so that the fetched lists themselves are changed; looping over the lists
    // by value would fill in PAGE in copies only.
    for (QStringList* lines : {&done, &undone, &redone})
        lines->replaceInStrings("PAGE", pageSize);
    apply(w, before);
    UndoManager* undo = w.board()->undoManager();
    // Drops the steps of the setup. With the stack empty, the checks after undo and redo prove
    // that the change pushed exactly one step.
    undo->clear();
    // Called only to empty the log, so that the next comparison starts with the change.
    backgroundRequests(w);
    const int typeBefore = w.page->backgroundType();

    apply(w, change);
    QCOMPARE(backgroundRequests(w), done);
    const int typeAfter = w.page->backgroundType();
    QVERIFY(undo->canUndo());
    undo->undo(1);
    QCOMPARE(backgroundRequests(w), undone);
    QCOMPARE(w.page->backgroundType(), typeBefore);
    // One undo must have emptied the stack: a change that pushed two steps would fail here.
    QVERIFY(!undo->canUndo());
    undo->redo(1);
    QCOMPARE(backgroundRequests(w), redone);
    QCOMPARE(w.page->backgroundType(), typeAfter);
    QVERIFY(!undo->canRedo());
}

// A replay pushes nothing of its own, and tells the page panel once; it acts on its own page,
// also when another page is shown by then.
void TestSlideBackgrounds::replaysPushNoStepAndReportOnce()
{
    SlideWorld w;
    apply(w, "cg");
    // The state is captured while colour and grid are still set, hence type 4, and the test owns
    // the returned object.
    std::unique_ptr<BackgroundState> before(w.slides->captureBackgroundState());
    QCOMPARE(before->slideId, w.page->getID());
    QCOMPARE(before->type, 4);
    QCOMPARE(before->color, kBlue);
    w.slides->clearBackground();
    // Emptied after the clearing, so that a step found later can come only from the replay.
    w.board()->undoManager()->clear();
    const QString other = w.slides->addSlide(1);
    // From here the board shows the other page, while the captured state names the first one by
    // its slide id.
    w.board()->setSlide(w.board()->getSlideById(other));
    w.takeLog();

    QSignalSpy told(w.slides.get(), &SlideService::changePageTopic);
    w.slides->undoBackgroundChange(*before, 3, nullptr);
    QCOMPARE(told.count(), 1);
    QVERIFY(!w.board()->undoManager()->canUndo());
    QCOMPARE(w.page->backgroundType(), 4);
    // The shown page still has no background: the replay went by the slide id in the state, not by
    // the page on the board.
    QCOMPARE(w.board()->getSlideById(other)->backgroundType(), 0);
    // Page P is the first one, so a request meant for the shown page would be caught here.
    for (const QString& line : w.takeLog())
        QVERIFY2(line.contains(" P "), qPrintable(line));
    // A state with nothing but a slide id describes a page without a background, so replaying it
    // brings the type back to 0.
    BackgroundState cleared;
    cleared.slideId = w.page->getID();
    w.slides->redoBackgroundChange(cleared, 3, nullptr);
    QCOMPARE(told.count(), 2);
    QCOMPARE(w.page->backgroundType(), 0);

    // A step whose page is gone does nothing.
    BackgroundState gone;
    gone.slideId = "gone";
    w.slides->undoBackgroundChange(gone, 0, nullptr);
    // The count stays at 2: with no page found, the panel is not told either.
    QCOMPARE(told.count(), 2);
}

void TestSlideBackgrounds::pictureElementMadeTheBackground()
{
    SlideWorld w;
    auto* element = new PictureElemnt(g_png);
    w.page->add(element, false);
    // Names the element for the log, so that the requests to add and delete it can be compared as
    // "e".
    w.name(element, "e");
    apply(w, "c");
    // The colour set just before belongs to the setup. It is what undo must bring back, but its
    // own step must not be on the stack.
    w.board()->undoManager()->clear();
    w.takeLog();
    // The main window takes the element off the page and makes its picture the background.
    w.page->remove(element, false);
    // The element is handed over with the change, although it has already left the page, so that
    // the background step can also put it back.
    w.slides->changeSlideBackground(g_png, true, 255, false, element, true);
    QCOMPARE(w.page->backgroundType(), 1);
    w.takeLog();

    // One undo does both halves: the colour returns (type 2) and the very same element object is
    // on the page again. Redo below reverses both.
    w.board()->undoManager()->undo(1);
    QCOMPARE(w.page->backgroundType(), 2);
    QVERIFY(w.page->elements().contains(element));
    QVERIFY(w.takeLog().contains("addMultipleElements P e"));
    w.board()->undoManager()->redo(1);
    QCOMPARE(w.page->backgroundType(), 1);
    QVERIFY(!w.page->elements().contains(element));
    QVERIFY(w.takeLog().contains("deleteMultipleElements P e"));
}

void TestSlideBackgrounds::rolesFollowThePictureOfTheirPage()
{
    // Declared before the SlideWorld, so the world is destroyed first and the folder override
    // stays in force for its whole life.
    Platform::FoldersOverride folders(m_dir.filePath("data"));
    SlideWorld w(true);
    apply(w, "p");
    std::unique_ptr<QMimeData> drag(roleDrag("Roles", g_png));
    w.slides->dropBackgroundRole(drag.get(), QPointF(300, 200));
    // The same drag object can be dropped twice, as the test keeps owning it; the page then holds
    // two separate roles.
    w.slides->dropBackgroundRole(drag.get(), QPointF(400, 200));
    QCOMPARE(w.page->elements().size(), 2);
    // Something else than a role is not dropped.
    std::unique_ptr<QMimeData> other(roleDrag("Templates", g_png));
    w.slides->dropBackgroundRole(other.get(), QPointF(10, 10));
    QCOMPARE(w.page->elements().size(), 2);

    // The same picture again keeps the roles.
    apply(w, "p");
    QCOMPARE(w.page->elements().size(), 2);
    // A change on another page leaves this page's roles alone.
    const QString second = w.slides->addSlide(1);
    // Changing this page's background must not touch the two roles, which belong to the first
    // page.
    Slide* q = w.board()->getSlideById(second);
    w.board()->setSlide(q);
    apply(w, "c");
    QCOMPARE(w.page->elements().size(), 2);
    // Another picture on their page takes them off; undo brings them back.
    w.board()->setSlide(w.page);
    apply(w, "q");
    QCOMPARE(w.page->elements().size(), 0);
    // A single undo restores the first picture and both roles with it, so taking the roles off is
    // part of the background's step.
    w.board()->undoManager()->undo(1);
    QCOMPARE(w.page->backgroundImagePath(), g_png);
    QCOMPARE(w.page->elements().size(), 2);
    // A colour takes them off too.
    apply(w, "c");
    QCOMPARE(w.page->elements().size(), 0);
}

void TestSlideBackgrounds::droppedRoleIsScaledForTheScreen()
{
    Platform::FoldersOverride folders(m_dir.filePath("data"));
    const QRect saved = g_screenRect;
    // The screen rectangle is a global shared with other tests. The guard puts it back on every
    // way out, also when a failed QVERIFY returns early.
    const auto restore = qScopeGuard([saved] { g_screenRect = saved; });
    // Twice 1920 x 1080 in both directions, which gives the factor of 2 seen in the size of the
    // stored picture below. It is set before either SlideWorld is built.
    g_screenRect = QRect(0, 0, 3840, 2160);
    std::unique_ptr<QMimeData> drag(roleDrag("Roles", g_png));
    {
        // Without the document's temporary folder the scaled copy has nowhere to go.
        SlideWorld bare;
        bare.slides->dropBackgroundRole(drag.get(), QPointF(500, 400));
        QVERIFY(bare.page->elements().isEmpty());
    }
    SlideWorld w(true);
    w.slides->dropBackgroundRole(drag.get(), QPointF(500, 400));
    QCOMPARE(w.page->elements().size(), 1);
    auto* role = dynamic_cast<PictureElemnt*>(w.page->elements().first());
    QVERIFY(role);
    // The drop point is the middle of the unscaled picture: 500 - 100 / 2 = 450 and 400 - 80 / 2 =
    // 360.
    QCOMPARE(role->scenePos(), QPointF(450, 360));
    // Loads the file that the element refers to, so the 200 x 160 are the pixels of the scaled
    // copy on disk and not just a size on the page.
    QCOMPARE(QImage(role->imageSource()).size(), QSize(200, 160));
    // The added slash makes sure that the file lies inside the folder; a neighbouring folder whose
    // name merely begins the same would not match.
    QVERIFY(role->imageSource().startsWith(w.files->getTempPath() + "/"));
    QVERIFY(w.board()->undoManager()->canUndo());  // the insertion is an undoable addition
}

KT_TEST(TestSlideBackgrounds)
#include "TestSlideBackgrounds.moc"
