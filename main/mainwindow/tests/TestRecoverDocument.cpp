// Taking over the lesson of a run that did not end: its pages come back in order with their
// pictures, it counts as changed, and a folder that cannot be taken over is kept.
#include "testsupport/LessonFixtures.h"
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "document/KtReadSlideRelationFile.h"
#include "document/KtZipFile.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "platform/FakeScreenGrab.h"
#include "platform/FakeWindowStacking.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCloseEvent>
#include <QDirIterator>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

namespace {

// A lesson of two pages, a picture on the first, left as a crash leaves its working folder; the
// copy's path and the page ids.
QString leaveLesson(const QString& into, QStringList& ids)
{
    // This window lives until the function returns, so the folder is copied from a running lesson;
    // the caller then starts a second window to recover the copy.
    MainWindowWorld world;
    world.start();
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = into + "-red.png";  // the teacher's picture outlives the run
    // An empty string tells the caller that a step failed, which is why the tests check the
    // returned path before they use the ids.
    if (!picture.save(path) || !world.window->getBoard()->insertImage(path, QPointF(50, 50)))
        return {};
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    // The copy below reads the disk, so the picture and the new page have to be written out first.
    world.files.flush();
    // The ids are taken in navigation order: ids[0] is the page with the picture, ids[1] the page
    // just added.
    for (int i = 0; i < pages->pageCount(); ++i)
        ids << pages->getPageId(i);
    const QString working = world.files.getWorkingPath();
    if (!FileService::copyDirectory(working, into))
        return {};
    // Left where it was written: its relations name its own resources.
    for (const QString& name : QDir(into + "/Slides").entryList({"*.rels"}, QDir::Files)) {
        QFile rels(into + "/Slides/" + name);
        if (!rels.open(QIODevice::ReadOnly))
            return {};
        // The relations hold full paths, so a target under the working folder becomes the same
        // path under the copy. Without this the recovery would look for the pictures in the folder
        // of the window that is gone.
        const QString text = QString::fromUtf8(rels.readAll()).replace(working, into);
        rels.close();
        // Truncated on reopening, because the new path may be shorter than the old one and the
        // rest of the old text would otherwise stay at the end.
        if (!rels.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        rels.write(text.toUtf8());
    }
    return into;
}

// The relation ids of every relation file in the folder's "Slides".
QStringList relationIdsIn(const QString& folder)
{
    // The ids of all pages go into one list. A resource used on two pages counts once, and the
    // sorting lets the list be compared directly with that of packageResources().
    QStringList ids;
    for (const QString& name : QDir(folder + "/Slides").entryList({"*.rels"}, QDir::Files)) {
        KtReadSlideRelationFile reader;
        if (reader.onReadRelation(folder + "/Slides/" + name))
            ids << reader.getRelations().keys();
    }
    ids.removeDuplicates();
    ids.sort();
    return ids;
}

// Unpacks a saved package and gives the sorted names of what lies directly in its "Resources"
// folder. A package that cannot be unpacked gives an empty list.
QStringList packageResources(const QString& package, const QString& into)
{
    if (!KtZipFile::expandZipToDir(QFile(package), QDir(into)))
        return {};
    QStringList names;
    // Folders count as well as files, each as one name, and the iterator does not go down into
    // them. It promises no order, hence the sorting at the end.
    QDirIterator it(into + "/Resources", QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names << it.fileName();
    }
    names.sort();
    return names;
}

} // namespace

// Each test has one window leave a lesson folder behind, then starts a second with start(false)
// and hands it the folder through onOuterRecoverDocument(). The temporary directory is declared
// before the recovering window, so it is removed only after that window is gone.
class TestRecoverDocument : public QObject
{
    Q_OBJECT

private slots:
    void lessonComesBackAndSaves();
    void everyKindComesBackAndSaves();
    void eventsDuringTheRecoveryWait();
    void folderThatCannotBeTakenOverIsKept_data();
    void folderThatCannotBeTakenOverIsKept();
    void picturesFromTemporaryFilesAreSaved();
    void saveNamesWhatItCannotPack();
};

void TestRecoverDocument::lessonComesBackAndSaves()
{
    QTemporaryDir keep;
    QStringList ids;
    const QString left = leaveLesson(keep.filePath("left"), ids);
    QVERIFY(!left.isEmpty());
    QCOMPARE(ids.size(), 2);

    MainWindowWorld world;
    world.start(false);
    // The answer is only there so that an unexpected message cannot block the test; the recovery
    // must show none, which the empty list of texts proves.
    MessageBoxAnswers answers({QMessageBox::Ok});
    world.window->onOuterRecoverDocument(left);
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    QCOMPARE(pages->pageCount(), 2);
    QCOMPARE(pages->getPageId(0), ids[0]);
    QCOMPARE(pages->getPageId(1), ids[1]);
    QVERIFY(!world.window->recoveringDocument());
    // Nothing was edited, yet the lesson must count as changed: the left-over folder is gone, and
    // no package holds these pages yet.
    QVERIFY(world.files.isModified());
    QVERIFY(!QFileInfo::exists(left));

    // The picture is found again (its file lies outside the folder, which is now gone).
    Slide* first = world.window->getBoard()->getSlideById(ids[0]);
    QVERIFY(first);
    QCOMPARE(first->elements().size(), 1);
    auto* picture = dynamic_cast<PictureElemnt*>(first->elements().value(0));
    QVERIFY(picture);
    QVERIFY(QFileInfo::exists(picture->imageSource()));

    // The path has no suffix; the save adds it, giving "Lesson.KTF".
    world.window->savePath = world.dir.filePath("Lesson");
    QVERIFY(world.window->saveDocument(false));
    QVERIFY(QFileInfo::exists(world.dir.filePath("Lesson.KTF")));
}

// Compares a snapshot of the full lesson taken before the crash with one taken after the recovery,
// then checks the resources in the saved package against the relation ids of the left-over folder.
void TestRecoverDocument::everyKindComesBackAndSaves()
{
    QTemporaryDir keep;
    const QString left = keep.filePath("left");
    LessonSnapshot before;
    QStringList relations;
    {
        MainWindowWorld world;
        world.start();
        // The fixture steps return an error text, empty on success, so a failing comparison prints
        // the reason.
        QCOMPARE(buildFullLesson(world), QString());
        before = takeSnapshot(world);
        QCOMPARE(leaveAsAfterACrash(world, left), QString());
        // Read now, because the recovery removes the folder and the ids are needed at the end.
        relations = relationIdsIn(left);
    }
    // These checks guard the fixture itself: a lesson that came out poor or empty would match its
    // recovered copy just as well and prove nothing.
    QCOMPARE(before.pageIds.size(), 5);
    QCOMPARE(before.groups.size(), 2);
    QVERIFY2(before.elements.value(before.pageIds[0]).size() >= 19, qPrintable(before.elements.value(before.pageIds[0]).join('\n')));
    QVERIFY(before.missingFiles.isEmpty());
    QVERIFY(relations.size() >= 10);

    MainWindowWorld world;
    world.start(false);
    MessageBoxAnswers answers({QMessageBox::Ok});
    world.window->onOuterRecoverDocument(left);
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
    const LessonSnapshot after = takeSnapshot(world);
    const QString difference = before.differenceTo(after);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(world.files.isModified());
    QVERIFY(!QFileInfo::exists(left));
    QVERIFY(world.window->getPageNavigationWidget()->isGrouped());

    // Saved, the package holds every file the pages use.
    world.window->savePath = world.dir.filePath("Lesson");
    QVERIFY(world.window->saveDocument(false));
    // Resources are packed under their relation ids, so equal lists mean that no file is missing
    // and none is left over.
    QCOMPARE(packageResources(world.dir.filePath("Lesson.KTF"), world.dir.filePath("unpacked")), relations);
}

// Sends a hotkey, the save key, a close and another document to the window in the middle of a
// recovery, and checks that none of them gets through before its end.
void TestRecoverDocument::eventsDuringTheRecoveryWait()
{
    QTemporaryDir keep;
    QStringList ids;
    const QString left = leaveLesson(keep.filePath("left"), ids);
    QVERIFY(!left.isEmpty());
    MainWindowWorld world;
    world.start(false);
    // A hidden window drops the save key anyway; shown, only the running recovery can hold it
    // back.
    world.showAt(QRect(0, 0, 1280, 800));
    // With changes and a path set, a save that got through would write "Lesson.KTF", which is
    // looked for below.
    world.files.markModified();
    world.window->savePath = world.dir.filePath("Lesson");
    const QString handed = keep.filePath("Other.KTF");
    {
        QFile other(handed);
        QVERIFY(other.open(QIODevice::WriteOnly));
    }

    // What arrives while the recovery lets the event loop turn.
    bool sawOperation = false, closeAccepted = true;
    // A timer of zero fires as soon as the event loop turns, which first happens inside the
    // recovery. If it did not turn there, sawOperation would stay false and the test would fail
    // instead of passing without having tried anything.
    QTimer::singleShot(0, world.window.get(), [&] {
        sawOperation = world.window->documentOperationRunning();
        world.window->on_handleHotkeyReceivedEvent_slot(4105);
        world.window->on_handleSaveSignal_slot();
        // A close event starts out accepted, so it comes back refused only if the window ignores
        // it.
        QCloseEvent close;
        QApplication::sendEvent(world.window.get(), &close);
        closeAccepted = close.isAccepted();
        world.window->onOPenKTFDocument(handed);
    });
    MessageBoxAnswers answers({QMessageBox::Cancel});
    world.window->onOuterRecoverDocument(left);
    QVERIFY(sawOperation);
    // Neither save ran, the window stayed, and the hand-over waited for the recovery's end.
    QCOMPARE(world.window->dialogRuns, 0);
    QVERIFY(!QFileInfo::exists(world.dir.filePath("Lesson.KTF")));
    QVERIFY(!closeAccepted);
    QVERIFY(QFileInfo::exists(world.files.getWorkingPath() + "/Board.xml"));
    QCOMPARE(world.window->getPageNavigationWidget()->pageCount(), 2);
    QVERIFY(!world.window->documentOperationRunning());
    // The document is handed over later from the event loop, so the test waits for it; the list
    // must hold it exactly once.
    QTRY_COMPARE(world.window->handedOver, QStringList{handed});
}

void TestRecoverDocument::folderThatCannotBeTakenOverIsKept_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("no Board.xml") << "noBoard";
    // A page id is used as a file name in "Slides", so "../escape" would lead out of that folder.
    QTest::newRow("a page id with a folder step") << "dots";
    // In the same way "a/b" would lead into a subfolder.
    QTest::newRow("a page id with a separator") << "slash";
}

void TestRecoverDocument::folderThatCannotBeTakenOverIsKept()
{
    QFETCH(QString, damage);
    QTemporaryDir keep;
    QStringList ids;
    const QString left = leaveLesson(keep.filePath("left"), ids);
    QVERIFY(!left.isEmpty());
    QFile board(left + "/Board.xml");
    if (damage == "noBoard") {
        QVERIFY(board.remove());
    } else {
        QVERIFY(board.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(board.readAll());
        board.close();
        // Only the second page's id is damaged. The first page is still good, so a recovery that
        // took pages over one by one would already have moved it before meeting the bad one.
        text.replace(ids[1], damage == "dots" ? "../escape" : "a/b");
        QVERIFY(board.open(QIODevice::WriteOnly | QIODevice::Truncate));
        board.write(text.toUtf8());
        board.close();
    }

    MainWindowWorld world;
    world.start(false);
    MessageBoxAnswers answers({QMessageBox::Ok});
    world.window->onOuterRecoverDocument(left);
    // Kept for the next start, the teacher told, a new document to go on with.
    QVERIFY(QFileInfo::exists(left + "/Slides/" + ids[0]));
    // One message only, and one page: the new document's, not the two of the lesson.
    QCOMPARE(answers.texts.size(), 1);
    QCOMPARE(world.window->getPageNavigationWidget()->pageCount(), 1);
}

void TestRecoverDocument::picturesFromTemporaryFilesAreSaved()
{
    // A tool's picture and the desktop picture arrive as files of the temporary folder, which the
    // run that placed them takes with it (a "Clear All" empties it, too).
    Platform::FakeScreenGrab desktopScreen;
    Platform::FakeWindowStacking stacking;
    QTemporaryDir keep;
    const QString left = keep.filePath("left");
    QStringList relations;
    {
        MainWindowWorld world;
        world.start();
        QImage card(120, 80, QImage::Format_RGB32);
        card.fill(Qt::darkCyan);
        const QString handed = world.files.getTempPath() + "/5a1d3c6e-0000-4000-8000-00000000c4d0.png";
        QVERIFY(card.save(handed));
        QVERIFY(world.modes.insertImage(handed, QPointF(300, 200), true));
        QPixmap desktop(320, 180);
        desktop.fill(Qt::darkYellow);
        world.window->on_board_slot(QPixmap(), desktop, {});
        world.window->on_savePixmapMode_slot(0);
        world.window->on_savePixmapMode_slot(1);
        Board* board = world.window->getBoard();
        // The desktop picture becomes the background of a page of its own, but not at once;
        // leaving the lesson earlier would leave it without that file.
        QTRY_VERIFY_WITH_TIMEOUT(!board->currentSlide()->backgroundImagePath().isEmpty(), 10000);
        QCOMPARE(world.window->getPageNavigationWidget()->pageCount(), 2);
        QCOMPARE(leaveAsAfterACrash(world, left), QString());
        relations = relationIdsIn(left);
    }
    // The exact count matters: a picture already lost here would be missing from both lists
    // compared below, and they would still match.
    QCOMPARE(relations.size(), 3);

    MainWindowWorld world;
    world.start(false);
    MessageBoxAnswers answers({QMessageBox::Ok});
    world.window->onOuterRecoverDocument(left);
    world.window->savePath = world.dir.filePath("Lesson");
    QVERIFY(world.window->saveDocument(false));
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
    QCOMPARE(packageResources(world.dir.filePath("Lesson.KTF"), world.dir.filePath("unpacked")), relations);
    // Matching names do not show that the contents came along, so each packed file must also load
    // as a picture.
    for (const QString& id : relations)
        QVERIFY2(!QImage(world.dir.filePath("unpacked/Resources/") + id).isNull(), qPrintable(id));
}

void TestRecoverDocument::saveNamesWhatItCannotPack()
{
    // A left-over folder whose relation names a file of the computer outside it: the page shows
    // it, but no save may take a file that a relation file read from the disk names.
    QTemporaryDir keep;
    QStringList ids;
    const QString left = leaveLesson(keep.filePath("left"), ids);
    QVERIFY(!left.isEmpty());
    const QString outside = keep.filePath("elsewhere.png");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(outside));
    const QString rels = left + "/Slides/" + ids[0] + ".rels";
    QFile file(rels);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    // Captures what stands between the quotes of the first target, here the full path of the
    // picture's copy in the left-over folder.
    const QRegularExpression target("target=\"([^\"]*)\"");
    const QString named = target.match(text).captured(1);
    QVERIFY(!named.isEmpty());
    // With the folder's own copy deleted and the target changed, the picture can come only from
    // the outside file.
    QVERIFY(QFile::remove(named));
    text.replace(named, outside);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();

    MainWindowWorld world;
    world.start(false);
    world.window->onOuterRecoverDocument(left);
    world.window->savePath = world.dir.filePath("Lesson");
    // Set up after the recovery, so that the texts counted are those of the save alone.
    MessageBoxAnswers answers({QMessageBox::Ok});
    // The save still succeeds; the file it leaves out is reported in one message that names the
    // package and the file.
    QVERIFY(world.window->saveDocument(false));
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts[0].contains("Lesson.KTF") && answers.texts[0].contains(QDir::toNativeSeparators(outside)),
             qPrintable(answers.texts[0]));
    // The lesson's only picture was the outside one, so the package must hold no resources at all.
    QVERIFY(packageResources(world.dir.filePath("Lesson.KTF"), world.dir.filePath("unpacked")).isEmpty());
}

KT_TEST(TestRecoverDocument)
#include "TestRecoverDocument.moc"
