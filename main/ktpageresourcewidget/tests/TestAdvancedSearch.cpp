// The Search tab: the type boxes and what they search, personal results (shortcuts, upper-case
// suffixes, folders walked in name order, links to folders and loops not entered, a depth limit),
// the installed library's results after the personal ones, the source box and its pop-up, double
// clicks, video thumbnails arriving after the list was made (or after it was made again), a long
// list filled in passes (a new search ending the old fill), pictures made for the items painted,
// and the store kept in memory: walked when the tab is shown, brought up to date by each search.

#include "ktpageresourcewidget/tests/PersonalWorld.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "ktpageresourcewidget/KtAdvancedSearch.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtSourceCombox.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "service/KtVideoInfo.h"
#include "testsupport/MainWindowFixtures.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtListWidget.h"
#include "KtGuiWidget/KtToolButton.h"

#include "platform/FolderStamp.h"
#include "platform/ShellLinks.h"

#include <QCursor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

QStringList resultNames(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

QListWidgetItem* result(const QListWidget* list, const QString& name)
{
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QString iconKind(const QListWidgetItem* item)
{
    return pictureKind(item->icon().pixmap(QSize(97, 97)));
}

void chooseSource(KtSourceCombox* box, int row)
{
    box->popupList()->setCurrentRow(row);
    emit box->popupList()->itemClicked(box->popupList()->item(row));
}

} // namespace

class TestAdvancedSearch : public QObject
{
    Q_OBJECT

private slots:
    void typeBoxes();
    void personalResults();
    void doubleClicks_data();
    void doubleClicks();
    void foldersWalked();
    void libraryAfterThePersonalStore();
    void popupHidesOnLeavingTheTab();
    void videoFrames();
    void fillInPasses();
    void picturesWhenPainted();
    void storeKeptUpToDate();
};

void TestAdvancedSearch::typeBoxes()
{
    PersonalWorld world;
    PersonalWorld::store("My Resource/sun.png", "red");
    PersonalWorld::store("My Resource/sun.mp3");
    KtAdvancedSearch search(&world.app);
    QCOMPARE(search.sourceBox()->text(), QString("All"));
    for (KtCheckBox* box : search.typeBoxes())
        QVERIFY(box->isChecked());
    QCOMPARE(search.typeBoxes()[2]->text(), QString("Moive"));
    search.keywordEdit()->setText("sun");
    QCOMPARE(resultNames(search.resultList()), (QStringList{"sun.mp3", "sun.png"}));
    // Unticked boxes narrow the search at once.
    search.typeBoxes()[0]->click();
    QCOMPARE(resultNames(search.resultList()), QStringList{"sun.mp3"});
    // With every box unticked the list stays as it was, also for a new keyword.
    for (int index : {2, 3, 4, 1})
        search.typeBoxes()[index]->click();
    QCOMPARE(resultNames(search.resultList()), QStringList{"sun.mp3"});
    search.keywordEdit()->setText("su");
    QCOMPARE(resultNames(search.resultList()), QStringList{"sun.mp3"});
    // Ticking one runs the search.
    search.typeBoxes()[0]->click();
    QCOMPARE(resultNames(search.resultList()), QStringList{"sun.png"});
    // The find button clears the keyword and the list.
    search.findButton()->click();
    QCOMPARE(search.keywordEdit()->text(), QString());
    QCOMPARE(search.resultList()->count(), 0);
}

void TestAdvancedSearch::personalResults()
{
    PersonalWorld world;
    QTemporaryDir outside;
    const QString song = outside.filePath("song.mp3");
    writeFile(song);
    writeFile(outside.filePath("report.doc"));
    const QString root = KtMySources::rootFolder();
    QDir().mkpath(root + "My Resource");
    QVERIFY(Platform::shellLinks().create(song, root + "My Resource/song.mp3.lnk"));
    QVERIFY(Platform::shellLinks().create(outside.filePath("report.doc"), root + "My Resource/report.doc.lnk"));
    const QString clip = PersonalWorld::store("Camera/CLIP.MP4");
    const QString photo = PersonalWorld::store("Camera/Sub/photo.png", "red");
    PersonalWorld::store("Camera/notes.txt");
    KtAdvancedSearch search(&world.app);
    search.keywordEdit()->setText("p");
    // A shortcut to a document is never listed, nor a file of no ticked type.
    QCOMPARE(resultNames(search.resultList()), (QStringList{"CLIP.MP4", "photo.png", "song.mp3"}));
    QListWidgetItem* songItem = result(search.resultList(), "song.mp3");
    QCOMPARE(songItem->data(KtResourceDescriptor::kDescriptorRole).toString(),
             "mp3;song.mp3;" + song + ";KtAdvancedSearch");
    QCOMPARE(KtResourceDescriptor::pathOf(songItem), song);
    QCOMPARE(iconKind(songItem), QString("Music"));
    QCOMPARE(songItem->toolTip(), QString("song.mp3"));
    QCOMPARE(songItem->sizeHint(), QSize(97, 117));
    // An upper-case suffix is found by the film patterns and taken as a picture (none loads).
    QListWidgetItem* clipItem = result(search.resultList(), "CLIP.MP4");
    QCOMPARE(clipItem->data(KtResourceDescriptor::kDescriptorRole).toString(), "MP4;CLIP.MP4;" + clip + ";KtAdvancedSearch");
    QCOMPARE(iconKind(clipItem), QString("empty"));
    QCOMPARE(iconKind(result(search.resultList(), "photo.png")), QString("#ff0000"));
    QCOMPARE(KtResourceDescriptor::pathOf(result(search.resultList(), "photo.png")), photo);
    QCOMPARE(world.ffmpeg.calls().size(), 0);
    // Only "My Resource": the same; "Local Resource" without a library: nothing.
    chooseSource(search.sourceBox(), KtAdvancedSearch::PersonalSource);
    QCOMPARE(resultNames(search.resultList()).size(), 3);
    chooseSource(search.sourceBox(), KtAdvancedSearch::LocalSource);
    QCOMPARE(search.resultList()->count(), 0);
}

void TestAdvancedSearch::doubleClicks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("action");
    QTest::newRow("swf") << "clock.swf" << "flash clock.swf";
    QTest::newRow("a film plays") << "film.avi" << "player film.avi";
    QTest::newRow("a sound") << "bell.wma" << "audio bell.wma 0,0";
    QTest::newRow("gif") << "dance.gif" << "gif dance.gif 0,0";
    QTest::newRow("GIF") << "DANCE.GIF" << "gif DANCE.GIF 0,0";
    QTest::newRow("a picture") << "photo.jpg" << "image photo.jpg 0,0";
    QTest::newRow("CLIP.MP4 as a picture") << "CLIP.MP4" << "image CLIP.MP4 0,0";
    QTest::newRow("app: nothing") << "tool.app" << "";
}

void TestAdvancedSearch::doubleClicks()
{
    QFETCH(QString, file);
    QFETCH(QString, action);
    PersonalWorld world;
    PersonalWorld::store("My Resource/" + file);
    KtAdvancedSearch search(&world.app);
    KtTests::CategoryLines log("kt.resources");
    search.keywordEdit()->setText(QFileInfo(file).completeBaseName());
    QListWidgetItem* item = result(search.resultList(), file);
    QVERIFY(item);
    search.onListItemDoubleClicked(item);
    QString done = world.modes.calls.join(',');
    if (!world.starter.calls.isEmpty())
        done = "player " + QFileInfo(world.starter.calls.first().arguments.value(1)).fileName();
    QCOMPARE(done, action);
    if (action.isEmpty())
        QVERIFY(log.lines().join('\n').contains("not opened from here"));
}

void TestAdvancedSearch::foldersWalked()
{
    PersonalWorld world;
    const QString root = KtMySources::rootFolder();
    PersonalWorld::store("B/b.png", "red");
    PersonalWorld::store("a/a.png", "red");
    PersonalWorld::store("a/Deeper/c.png", "red");
    PersonalWorld::store("a/.hidden/h.png", "red");
    // A loop and a link out of the store are not entered; a shortcut to a file is found.
    QVERIFY(QFile::link(root + "a", root + "a/Deeper/again"));
    QTemporaryDir outside;
    writePicture(outside.filePath("o.png"), 10, 10, "red");
    QVERIFY(QFile::link(outside.path(), root + "B/out"));
    QVERIFY(Platform::shellLinks().create(outside.filePath("o.png"), root + "B/o.png.lnk"));
    // 34 levels: the file 32 folders down is found, the one below is not.
    QString deep = root + "Deep";
    for (int level = 1; level <= 33; ++level) {
        deep += QString("/%1").arg(level);
        if (level == 31 || level == 33)
            writePicture(deep + QString("/level%1.png").arg(level + 1), 10, 10, "red");
    }
    QStringList files;
    KtTests::CategoryLines log("kt.resources");
    QVERIFY(!KtAdvancedSearch::collectFiles(QDir(root), files, {"*.png", "*.lnk"}));
    for (QString& file : files)
        file = file.mid(root.size());
    QCOMPARE(files, (QStringList{"a/a.png", "a/Deeper/c.png", "B/b.png", "B/o.png.lnk",
                                 QString("Deep/1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/19/20/21/22/23/24/25/26/"
                                         "27/28/29/30/31/level32.png")}));
    QVERIFY(log.lines().join('\n').contains("more than 32 folders deep"));
    KtAdvancedSearch search(&world.app);
    search.keywordEdit()->setText("png");
    QCOMPARE(resultNames(search.resultList()), (QStringList{"a.png", "c.png", "b.png", "o.png", "level32.png"}));
    QCOMPARE(KtResourceDescriptor::pathOf(result(search.resultList(), "o.png")), outside.filePath("o.png"));
    QCOMPARE(iconKind(result(search.resultList(), "o.png")), QString("#ff0000"));
}

void TestAdvancedSearch::libraryAfterThePersonalStore()
{
    MainWindowWorld world;
    writeStandardLibrary();
    world.start();
    writePicture(KtMySources::rootFolder() + "My Resource/Cat.png", 20, 20, "red");
    KtAdvancedSearch* search = world.window->getPageResourceWidget()->advancedSearch();
    search->keywordEdit()->setText("cat");
    // The folder's result first, then the library's in the order of its names.
    QCOMPARE(resultNames(search->resultList()), (QStringList{"Cat.png", "Cat", "Categorize"}));
    // A library entry without suffix is an application: "app", never inserted.
    QListWidgetItem* categorize = result(search->resultList(), "Categorize");
    const QString folder = libraryFolder() + "Application/Categorize";
    QCOMPARE(categorize->data(KtResourceDescriptor::kDescriptorRole).toString(),
             "app;Categorize;" + folder + ";KtAdvancedSearch");
    QCOMPARE(iconKind(categorize), QString("#4682b4"));
    QCOMPARE(KtResourceDescriptor::pathOf(result(search->resultList(), "Cat")),
             libraryFolder() + "Image/Animals/cat.photo.png");
    // "Local Resource" from the pop-up: its text, the pop-up gone, the library's results alone.
    KtSourceCombox* box = search->sourceBox();
    box->dropButton()->click();
    QVERIFY(box->popupList()->isVisible());
    chooseSource(box, KtAdvancedSearch::LocalSource);
    QCOMPARE(box->text(), QString("Local Resource"));
    QCOMPARE(box->currentIndex(), 1);
    QVERIFY(!box->popupList()->isVisible());
    QCOMPARE(resultNames(search->resultList()), (QStringList{"Cat", "Categorize"}));
    // Only Image ticked: the type narrows the library too.
    for (KtCheckBox* type : search->typeBoxes().mid(1))
        type->click();
    QCOMPARE(resultNames(search->resultList()), QStringList{"Cat"});
}

void TestAdvancedSearch::popupHidesOnLeavingTheTab()
{
    PersonalWorld world;
    KtAdvancedSearch search(&world.app);
    search.resize(400, 600);
    search.move(100, 100);
    search.show();
    QVERIFY(QTest::qWaitForWindowExposed(&search));
    KtSourceCombox* box = search.sourceBox();
    KtListWidget* popup = box->popupList();
    QCOMPARE(popup->width(), box->width());
    QCOMPARE(popup->height(), 79);
    // A press on the box opens it right under the box; a second one hides it.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), box->mapToGlobal(QPoint(0, 25)));
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    // Leaving the tab over the pop-up keeps it; leaving elsewhere hides it.
    box->dropButton()->click();
    QVERIFY(popup->isVisible());
    QCursor::setPos(popup->mapToGlobal(QPoint(10, 10)));
    QVERIFY(box->isCursorInside());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&search, &leave);
    QVERIFY(popup->isVisible());
    QCursor::setPos(search.mapToGlobal(QPoint(390, 590)));
    QVERIFY(!box->isCursorInside());
    QCoreApplication::sendEvent(&search, &leave);
    QVERIFY(!popup->isVisible());
}

void TestAdvancedSearch::videoFrames()
{
    PersonalWorld world;
    // ffmpeg answers only when the test lets it.
    std::atomic_bool release{false};
    world.ffmpeg.setBehaviour([&release](const Platform::FakeProgramRunner::Call& call, const std::atomic_bool*) {
        QElapsedTimer held;
        held.start();
        while (!release && !held.hasExpired(60000))
            QThread::msleep(2);
        QImage frame(100, 100, QImage::Format_RGB32);
        frame.fill(kFrameColour);
        frame.save(call.arguments.last(), "PNG");
        return Platform::FakeProgramRunner::ended(Platform::ProgramRun::Outcome::Finished, QString(), 0);
    });
    PersonalWorld::store("My Resource/film.mp4");
    PersonalWorld::store("My Resource/film.rmvb");
    KtAdvancedSearch search(&world.app);
    search.keywordEdit()->setText("film");
    QCOMPARE(iconKind(result(search.resultList(), "film.mp4")), QString("Movie"));
    // A second keystroke makes the list again before the frames come: the answers reach the new
    // items, and the removed ones are left alone.
    search.keywordEdit()->setText("fil");
    QCOMPARE(resultNames(search.resultList()), (QStringList{"film.mp4", "film.rmvb"}));
    release = true;
    QTRY_COMPARE(iconKind(result(search.resultList(), "film.mp4")), QString("frame"));
    QTRY_COMPARE(iconKind(result(search.resultList(), "film.rmvb")), QString("frame"));
    // One probe per video, however often it was listed.
    QCOMPARE(world.ffmpeg.calls().size(), 2);
    // A list cleared while a probe runs takes no answer.
    PersonalWorld::store("My Resource/other.wmv");
    release = false;
    search.keywordEdit()->setText("other");
    search.findButton()->click();
    release = true;
    QTRY_COMPARE(QDir(KtVideoInfo::thumbnailFolder()).entryList({"videoIcon-*"}).size(), 3);
    QVERIFY(KtTests::timersDueWithinFired(50));
    QCOMPARE(search.resultList()->count(), 0);
    // Its frame is known from then on.
    search.keywordEdit()->setText("other");
    QTRY_COMPARE(iconKind(result(search.resultList(), "other.wmv")), QString("frame"));
    QCOMPARE(world.ffmpeg.calls().size(), 3);
}

void TestAdvancedSearch::fillInPasses()
{
    PersonalWorld world;
    QStringList songs;
    QStringList tunes;
    for (int number = 1; number <= 300; ++number) {
        songs << QString("song %1.mp3").arg(number, 3, 10, QLatin1Char('0'));
        PersonalWorld::store(QString("My Resource/Unit %1/").arg(number / 50) + songs.last());
        if (number <= 60) {
            tunes << QString("tune %1.wav").arg(number, 3, 10, QLatin1Char('0'));
            PersonalWorld::store("Camera/" + tunes.last());
        }
    }
    KtAdvancedSearch search(&world.app);
    search.keywordEdit()->setText("song");
    // The first screenful at once, the rest later.
    QVERIFY(search.resultList()->count() > 0);
    QVERIFY(search.resultList()->count() < 300);
    QVERIFY(search.isFilling());
    QCOMPARE(resultNames(search.resultList()), songs.mid(0, search.resultList()->count()));
    // A new keystroke ends the old fill: none of its items come after the new ones.
    search.keywordEdit()->setText("tune");
    QTRY_VERIFY(!search.isFilling());
    QVERIFY(KtTests::timersDueWithinFired(50));
    QCOMPARE(resultNames(search.resultList()), tunes);
    search.keywordEdit()->setText("song");
    QTRY_VERIFY(!search.isFilling());
    QCOMPARE(resultNames(search.resultList()), songs);
    QCOMPARE(iconKind(search.resultList()->item(299)), QString("Music"));
    // The find button too.
    search.keywordEdit()->setText("so");
    search.findButton()->click();
    QVERIFY(!search.isFilling());
    QVERIFY(KtTests::timersDueWithinFired(50));
    QCOMPARE(search.resultList()->count(), 0);
}

void TestAdvancedSearch::picturesWhenPainted()
{
    PersonalWorld world;
    for (int number = 1; number <= 80; ++number)
        writePicture(KtMySources::rootFolder() + QString("My Resource/p%1.png").arg(number, 2, 10, QLatin1Char('0')),
                     10, 10, "red");
    KtAdvancedSearch search(&world.app);
    search.resize(400, 600);
    search.show();
    QVERIFY(QTest::qWaitForWindowExposed(&search));
    search.keywordEdit()->setText("p");
    QTRY_VERIFY(!search.isFilling());
    KtSourcesListWidget* list = search.resultList();
    QCOMPARE(list->count(), 80);
    QCOMPARE(iconKind(list->item(0)), QString("#ff0000"));
    // The last items lie below the view: no picture until they are shown.
    QVERIFY(KtTests::timersDueWithinFired(50));
    QCOMPARE(iconKind(list->item(79)), QString("empty"));
    list->scrollToBottom();
    QTRY_COMPARE(iconKind(list->item(79)), QString("#ff0000"));
    // One never shown has none; pressed, it has its picture at once (the drag shows it).
    QListWidgetItem* middle = list->item(45);
    QCOMPARE(iconKind(middle), QString("empty"));
    emit list->itemPressed(middle);
    QCOMPARE(iconKind(middle), QString("#ff0000"));
}

void TestAdvancedSearch::storeKeptUpToDate()
{
    PersonalWorld world;
    QTemporaryDir outside;
    const QString song = outside.filePath("song.mp3");
    writeFile(song);
    const QString root = KtMySources::rootFolder();
    PersonalWorld::store("Topic/Unit 1/a map.png", "red");
    PersonalWorld::store("Topic/Unit 2/b map.png", "red");
    QVERIFY(Platform::shellLinks().create(song, root + "Topic/Unit 2/map song.mp3.lnk"));
    KtAdvancedSearch search(&world.app);
    search.show();
    // Walked on the worker when shown; the search reads the shortcut's target.
    QTRY_VERIFY(!search.isWalking());
    search.keywordEdit()->setText("map");
    QCOMPARE(resultNames(search.resultList()), (QStringList{"a map.png", "b map.png", "map song.mp3"}));
    QCOMPARE(KtResourceDescriptor::pathOf(result(search.resultList(), "map song.mp3")), song);
    // Changes at once after a search, deep in the tree: a new file, a removed one, a renamed folder.
    PersonalWorld::store("Topic/Unit 1/c map.png", "red");
    QVERIFY(QFile::remove(root + "Topic/Unit 2/b map.png"));
    search.keywordEdit()->setText("ma");
    QCOMPARE(resultNames(search.resultList()), (QStringList{"a map.png", "c map.png", "map song.mp3"}));
    QVERIFY(QDir(root + "Topic").rename("Unit 1", "Unit 3"));
    search.keywordEdit()->setText("map");
    QCOMPARE(resultNames(search.resultList()), (QStringList{"map song.mp3", "a map.png", "c map.png"}));
    QCOMPARE(KtResourceDescriptor::pathOf(result(search.resultList(), "c map.png")), root + "Topic/Unit 3/c map.png");
    // A walk of the shown tab that a search overtook leaves the search's list of files.
    search.hide();
    search.show();
    PersonalWorld::store("Topic/Unit 3/d map.png", "red");
    search.keywordEdit()->setText("ma");
    QTRY_VERIFY(!search.isWalking());
    search.keywordEdit()->setText("map");
    QCOMPARE(resultNames(search.resultList()), (QStringList{"map song.mp3", "a map.png", "c map.png", "d map.png"}));
    QCOMPARE(KtResourceDescriptor::pathOf(result(search.resultList(), "map song.mp3")), song);
    // A folder listed well after its last change is listed again for the change of its times alone.
    const QString unit = root + "Topic/Unit 3";
    QVERIFY(QTest::qWaitFor(
        [&unit] {
            return QDateTime::currentMSecsSinceEpoch()
                > Platform::folderStamp(unit).changedNs / 1000000 + KtPersonalStoreIndex::kUnsureChangeMs;
        },
        10000));
    search.keywordEdit()->setText("ma");
    PersonalWorld::store("Topic/Unit 3/e map.png", "red");
    search.keywordEdit()->setText("map");
    QCOMPARE(resultNames(search.resultList()),
             (QStringList{"map song.mp3", "a map.png", "c map.png", "d map.png", "e map.png"}));
}

KT_TEST(TestAdvancedSearch)
#include "TestAdvancedSearch.moc"
