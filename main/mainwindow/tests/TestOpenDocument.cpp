// Opening a lesson package: by the Open command, at start-up and handed over by a second start,
// replacing the lesson or adding its pages; and packages that are no lesson, refused with the
// lesson and the package left as they were.
#include "testsupport/LessonFixtures.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ZipFixtures.h"

#include "KtTestRegistry.h"
#include "document/KtDocumentConstants.h"
#include "document/KtReadSlideFile.h"
#include "document/KtZipFile.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/DrawingArea.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/Slide.h"

#include "platform/Folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does, so comparing two
// results cannot tell a missing file from an empty one.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of folder as a zip entry, relative paths.
Fixtures::ZipEntries entriesOf(const QString& folder)
{
    Fixtures::ZipEntries entries;
    // With QDir::Files the folders get no entry of their own. The names come out relative with
    // forward slashes, such as "Slides/" plus a page id, and the damage cases below look entries
    // up by exactly these names. The order of the walk is not fixed, so nothing may depend on an
    // entry's position.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.append({QDir(folder).relativeFilePath(path), bytesOf(path)});
    }
    return entries;
}

// Bytes that do not compress, so that only the size limit can refuse them.
QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run. The arithmetic wraps at 32 bits, and the
    // top byte is taken because the low bits of such a generator repeat after short periods. From
    // 12345 the first state is 87628868, whose top byte is 5.
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return bytes;
}

void dropEntry(Fixtures::ZipEntries& entries, const QString& name)
{
    // A name that matches no entry changes nothing and is not reported, so callers must spell it
    // as entriesOf() built it.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&name](const auto& entry) { return entry.first == name; }),
                  entries.end());
}

QStringList pageIdsOf(MainWindowWorld& world)
{
    // The ids come in the navigator's order, so comparing two of these lists checks the order of
    // the pages as well as which pages there are.
    QStringList ids;
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    for (int i = 0; i < pages->pageCount(); ++i)
        ids << pages->getPageId(i);
    return ids;
}

// The folders an open leaves in the cache besides the working folder: none once it is done.
QStringList cacheLeftOvers(MainWindowWorld& world)
{
    // entryList() sorts by name, so a list taken before an open can be compared directly with one
    // taken after it. The working folder is left out by name, because it exists for as long as the
    // lesson is open.
    QStringList left = QDir(world.files.getCachePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    left.removeAll(QFileInfo(world.files.getWorkingPath()).fileName());
    return left;
}

// A still picture file Qt reads and writes (".ppm"), so that a header alone can stand for it.
QString writePpm(const QString& path, const QColor& colour)
{
    // A new QImage holds undefined pixels until fill() sets them. A failed save gives an empty
    // path instead of a file name.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "PPM") ? path : QString();
}

} // namespace

// The two packages are built once in initTestCase() and then only read. Each test opens them in a
// MainWindowWorld of its own, so what one test does to its lesson does not reach the next. The
// tests with a _data() partner run once per row, and the list of answers in a row serves twice: as
// the buttons to press, in order, and as the number of boxes expected.
class TestOpenDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openCommand_data();
    void openCommand();
    void handOver_data();
    void handOver();
    void handOverAndTheWindow_data();
    void handOverAndTheWindow();
    void appendUpToTheLimit_data();
    void appendUpToTheLimit();
    void appendedGroups_data();
    void appendedGroups();
    void hostilePackagesAreRefused_data();
    void hostilePackagesAreRefused();
    void damagedPartsAreNamed();
    void openedPagesKeepTheirFiles();
    void mainRoad();

private:
    // A saved lesson of pages pages (a picture on the first), grouped or not; its page ids and
    // the picture's resource id.
    QString makeLesson(const QString& name, int pages, bool grouped, QStringList* ids = nullptr,
                       QStringList* pictures = nullptr);
    // Holds the packages the tests share and is deleted with the test object, so the paths kept in
    // the members below stay valid for the whole run.
    QTemporaryDir m_dir;
    QString m_lesson;         // three pages, no groups
    // In page order. They are compared with the pages after an open, and they also name the slide
    // entries inside the package.
    QStringList m_lessonIds;
    QString m_grouped;        // three pages in two groups
    QStringList m_pictures;   // the resource ids of m_lesson's pictures
};

// The lesson is made through a real window and its own save, so the package has the layout the
// program writes. The window is gone on return and the package is what remains. An empty string
// means that a picture could not be inserted or the save failed; initTestCase() then stops the
// run.
QString TestOpenDocument::makeLesson(const QString& name, int count, bool grouped, QStringList* ids,
                                     QStringList* pictures)
{
    MainWindowWorld world;
    world.start();
    Board* board = world.window->getBoard();
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    const QString resources = world.files.getWorkingPath() + "/Resources/";
    QDir().mkpath(resources);
    // Both pictures are inserted before any page is added, so they share the first page. The x
    // position is 40 for red and 40 + 255 / 2 = 167 for green, which sets the two apart.
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green)}) {
        // The colour's name is "#ff0000" for red; without the "#" the file becomes ff0000.ppm.
        const QString path = writePpm(resources + colour.name().mid(1) + ".ppm", colour);
        auto* item = board->insertImage(path, QPointF(40 + colour.green() / 2, 40));
        if (!item)
            return {};
        // The inserted item is reached through its IElement side to read its resource id.
        // damagedPartsAreNamed() uses that id as the file name under Resources/ in the package.
        if (pictures)
            *pictures << dynamic_cast<IElement*>(item)->property(IElement::Property_SourceId).toString();
    }
    // Counting starts at 1 because a started window already has one page: for a count of 3, two
    // are added.
    for (int i = 1; i < count; ++i)
        pages->addPage(TYPE_PAGE::WHITE_PAGE);
    // The group ids are fixed so that appendedGroups() can tell a group that kept its id from one
    // that was given a new one.
    if (grouped)
        pages->redoFirstAddGroup({"0f0f0f0f-1111-4000-8000-000000000001", "0f0f0f0f-2222-4000-8000-000000000002"},
                                 {"Halves", "Thirds"});
    // The note is filed under the first group, or under "Anonymous" when there are no groups.
    // appendedGroups() later counts this text to see that notes travel with appended pages.
    pages->onChangePageNote(grouped ? "0f0f0f0f-1111-4000-8000-000000000001" : "Anonymous", pages->getPageId(0),
                            "first note");
    if (ids)
        *ids = pageIdsOf(world);
    // The path is given without a suffix, and the saved file is expected with ".KTF" added.
    // mainRoad() gives a path that already ends in it and expects the file at just that path.
    world.window->savePath = m_dir.filePath(name);
    if (!world.window->saveDocument(false))
        return {};
    return m_dir.filePath(name + ".KTF");
}

// Qt Test runs this before the other tests and runs none of them if it fails, so they can rely on
// both packages being there.
void TestOpenDocument::initTestCase()
{
    m_lesson = makeLesson("Lesson", 3, false, &m_lessonIds, &m_pictures);
    QVERIFY(!m_lesson.isEmpty());
    m_grouped = makeLesson("Grouped", 3, true);
    QVERIFY(!m_grouped.isEmpty());
}

// An empty savePath stands for a cancelled save dialog, and chosen = false for a cancelled open
// dialog. The tools column lists the expected show and hide calls to the tool programs: a
// cancelled dialog ends with "visible 1", while a Cancel at the save question comes before any
// call. Saving first gives one more "visible 0" than answering No.
void TestOpenDocument::openCommand_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("tools");
    QTest::newRow("Cancel at the save question: nothing happens")
        << true << QList<int>{QMessageBox::Cancel} << QString() << true << false << QStringList();
    QTest::newRow("the save of the changes is cancelled: the open stops")
        << true << QList<int>{QMessageBox::Yes} << QString() << true << false << QStringList{"visible 0", "visible 1"};
    QTest::newRow("the dialog is cancelled: the tool programs come back")
        << false << QList<int>() << QString() << false << false << QStringList{"visible 0", "visible 1"};
    QTest::newRow("No to saving: the lesson is replaced")
        << true << QList<int>{QMessageBox::No} << QString() << true << true << QStringList{"visible 0"};
    QTest::newRow("saved first, then replaced")
        << true << QList<int>{QMessageBox::Yes} << "Before" << true << true << QStringList{"visible 0", "visible 0"};
}

void TestOpenDocument::openCommand()
{
    QFETCH(bool, changed);
    QFETCH(QList<int>, answers);
    QFETCH(QString, savePath);
    QFETCH(bool, chosen);
    QFETCH(bool, opened);
    QFETCH(QStringList, tools);
    RecordingTools recording;
    MainWindowWorld world;
    world.start();
    // Adding a page marks the lesson as modified, which is what brings up the save question. The
    // ids are taken after this, so a stopped open must leave the added page in place too.
    if (changed)
        world.window->getPageNavigationWidget()->addPage(TYPE_PAGE::WHITE_PAGE);
    const QStringList before = pageIdsOf(world);
    world.window->savePath = savePath.isEmpty() ? QString() : world.dir.filePath(savePath);
    world.window->openPath = chosen ? m_lesson : QString();
    // Drops the calls made while the window started, so that the comparison below sees just those
    // of the open.
    recording.calls.clear();
    const QStringList cacheBefore = cacheLeftOvers(world);
    MessageBoxAnswers boxes(answers);
    world.window->onOpenFile();
    // Equal sizes mean that each prepared answer was used and that no further box appeared.
    QCOMPARE(boxes.texts.size(), answers.size());
    QCOMPARE(recording.calls.filter("visible"), tools);
    if (!opened) {
        QCOMPARE(pageIdsOf(world), before);
        QCOMPARE(world.window->documentPath(), QString());
        QCOMPARE(world.window->windowTitle(), QStringLiteral("Sprel Pro V2.0"));
        return;
    }
    QCOMPARE(pageIdsOf(world), m_lessonIds);
    QCOMPARE(world.window->documentPath(), m_lesson);
    // The window names the lesson.
    QCOMPARE(world.window->windowTitle(), QFileInfo(m_lesson).completeBaseName() + QStringLiteral(" - Sprel Pro V2.0"));
    // The replaced lesson counts as unmodified even in the rows that changed the old one, because
    // its pages now come straight from the package.
    QVERIFY(!world.files.isModified());
    QCOMPARE(cacheLeftOvers(world), cacheBefore);
    if (!savePath.isEmpty())
        QVERIFY(QFileInfo::exists(world.dir.filePath(savePath + ".KTF")));
}

// The lesson starts with two pages, the first one and one added. Replacing it leaves the package's
// 3, appending gives 2 + 3 = 5, and a Cancel at either question leaves 2.
void TestOpenDocument::handOver_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes replaces the lesson, after the question to save its changes")
        << QList<int>{QMessageBox::Yes, QMessageBox::No} << 3 << true;
    QTest::newRow("Yes, then Cancel at the save question: nothing") << QList<int>{QMessageBox::Yes, QMessageBox::Cancel}
                                                                    << 2 << false;
    QTest::newRow("No adds the pages after the last") << QList<int>{QMessageBox::No} << 5 << false;
    QTest::newRow("Cancel: nothing") << QList<int>{QMessageBox::Cancel} << 2 << false;
}

void TestOpenDocument::handOver()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, pages);
    QFETCH(bool, replaced);
    MainWindowWorld world;
    world.start();
    // The window has to be on the screen, since a path handed to a hidden window is dropped, as
    // handOverAndTheWindow() checks.
    world.showAt(QRect(0, 0, 1280, 800));
    world.window->getPageNavigationWidget()->addPage(TYPE_PAGE::WHITE_PAGE);
    QVERIFY(world.files.isModified());
    const QStringList before = pageIdsOf(world);
    const QStringList cacheBefore = cacheLeftOvers(world);
    MessageBoxAnswers boxes(answers);
    world.window->onOPenKTFDocument(m_lesson);
    QCOMPARE(boxes.texts.size(), answers.size());
    QVERIFY(boxes.texts[0].contains("Do you want to override the file?"));
    QCOMPARE(world.window->getPageNavigationWidget()->pageCount(), pages);
    QCOMPARE(world.window->documentPath(), replaced ? m_lesson : QString());
    // Five pages mean an append: the old two stay in front and the package's three follow under
    // their own ids, as none of those is in use yet. Index 2 counts from zero, so the first
    // appended page becomes the current one.
    if (pages == 5) {
        QCOMPARE(pageIdsOf(world).mid(0, 2), before);
        QCOMPARE(pageIdsOf(world).mid(2), m_lessonIds);
        QCOMPARE(world.window->getPageNavigationWidget()->currentPageIndex(), 2);
    }
    QCOMPARE(cacheLeftOvers(world), cacheBefore);
}

void TestOpenDocument::handOverAndTheWindow_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("hidden: the path is dropped") << "hidden";
    QTest::newRow("minimised: opened, the window shown normal") << "minimised";
}

void TestOpenDocument::handOverAndTheWindow()
{
    QFETCH(QString, state);
    MainWindowWorld world;
    world.start();
    if (state == "minimised") {
        world.showAt(QRect(0, 0, 1280, 800));
        world.window->showMinimized();
    }
    // The answer No asks for an append. In the hidden row no question is expected, so the answer
    // stays unused and the lesson keeps its single page; in the minimised row it leads to 1 + 3 =
    // 4 pages.
    MessageBoxAnswers boxes({QMessageBox::No});
    world.window->onOPenKTFDocument(m_lesson);
    if (state == "hidden") {
        QCOMPARE(world.window->handedOver, QStringList());
        QCOMPARE(world.window->getPageNavigationWidget()->pageCount(), 1);
        return;
    }
    QCOMPARE(world.window->handedOver, QStringList{m_lesson});
    QCOMPARE(world.window->getPageNavigationWidget()->pageCount(), 4);
    // The state is a set of flags, so the minimised bit is tested alone; other bits may be set.
    QVERIFY(!(world.window->windowState() & Qt::WindowMinimized));
}

// A lesson holds at most 99 pages and the package has 3. With 96 open, 96 + 3 = 99 just fits. With
// 97 open there is room for 99 - 97 = 2, which is asked about first. With 99 open there is room
// for none. The first No in each row chooses the append; the second answer, where there is one, is
// for the message about the limit.
void TestOpenDocument::appendUpToTheLimit_data()
{
    QTest::addColumn<int>("open");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("appended");
    QTest::newRow("99 pages open: only the message") << 99 << QList<int>{QMessageBox::No, QMessageBox::Ok}
                                                     << "Page number has reached the upper limit." << 0;
    QTest::newRow("96 pages open: all 3, no question") << 96 << QList<int>{QMessageBox::No} << QString() << 3;
    QTest::newRow("97 pages open, OK: the first 2") << 97 << QList<int>{QMessageBox::No, QMessageBox::Ok}
                                                    << "This document can only import 2 pages." << 2;
    QTest::newRow("97 pages open, Cancel: none") << 97 << QList<int>{QMessageBox::No, QMessageBox::Cancel}
                                                 << "This document can only import 2 pages." << 0;
}

void TestOpenDocument::appendUpToTheLimit()
{
    QFETCH(int, open);
    QFETCH(QList<int>, answers);
    QFETCH(QString, asked);
    QFETCH(int, appended);
    MainWindowWorld world;
    world.start();
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    while (pages->pageCount() < open)
        pages->addPage(TYPE_PAGE::WHITE_PAGE);
    QCOMPARE(pages->pageCount(), open);
    const QStringList cacheBefore = cacheLeftOvers(world);
    MessageBoxAnswers boxes(answers);
    // With true the call asks whether to replace or append, even though this window was never
    // shown. With false, as at start-up, it opens the package without that question.
    world.window->setOpenRunFilePath(m_lesson, true);
    QCOMPARE(boxes.texts.size(), answers.size());
    // The second text exists just in the rows that expect a message; the size check above has
    // already made sure of it.
    if (!asked.isEmpty())
        QVERIFY2(boxes.texts[1].contains(asked), qPrintable(boxes.texts[1]));
    QCOMPARE(pages->pageCount(), open + appended);
    // The pages past the old ones must be the package's first ones, in order. Where nothing was
    // appended, both sides are empty lists.
    QCOMPARE(pageIdsOf(world).mid(open), m_lessonIds.mid(0, appended));
    QCOMPARE(world.window->documentPath(), QString());
    QCOMPARE(cacheLeftOvers(world), cacheBefore);
}

void TestOpenDocument::appendedGroups_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::newRow("a package without groups lands in \"New Group\"") << false;
    QTest::newRow("a grouped package keeps its groups") << true;
}

void TestOpenDocument::appendedGroups()
{
    QFETCH(bool, grouped);
    MainWindowWorld world;
    world.start();
    MessageBoxAnswers boxes({QMessageBox::No, QMessageBox::No});
    world.window->setOpenRunFilePath(grouped ? m_grouped : m_lesson, true);
    // The second append meets the ids that the first one brought in, so its pages need new ones.
    // The total is 1 + 3 + 3 = 7 pages.
    world.window->setOpenRunFilePath(grouped ? m_grouped : m_lesson, true);
    QCOMPARE(boxes.texts.size(), 2);
    const LessonSnapshot after = takeSnapshot(world);
    QCOMPARE(after.pageIds.size(), 7);
    // Appended twice: every page has an id, a slide file and a Board.xml entry of its own.
    QCOMPARE(QSet<QString>(after.pageIds.cbegin(), after.pageIds.cend()).size(), 7);
    for (const QString& id : after.pageIds)
        QVERIFY(QFileInfo::exists(world.files.getSlidesPath() + "/" + id));
    QCOMPARE(after.notes.values().count("first note"), 2);
    QStringList names;
    // A group is recorded as fields parted by "|", the id first and the name second, so field 1 is
    // the name.
    for (const QString& group : after.groups)
        names << group.section('|', 1, 1);
    if (grouped) {
        QCOMPARE(names, (QStringList{"Default", "Halves", "Thirds", "Halves", "Thirds"}));
        // Index 0 is the default group, 1 and 2 come from the first append, 3 and 4 from the
        // second. The first copy of "Halves" keeps the package's group id; the second has the same
        // name under another id, so the two stay separate groups.
        QVERIFY(after.groups[1].startsWith("0f0f0f0f-1111-4000-8000-000000000001|"));
        QVERIFY(!after.groups[3].startsWith("0f0f0f0f-1111-4000-8000-000000000001|"));
    } else {
        QCOMPARE(names, (QStringList{"Default", "New Group", "New Group"}));
    }
    QCOMPARE(world.window->documentPath(), QString());
}

// The cause is a part of the message the user must see, compared without regard to case, so a
// package refused for some other reason fails the row.
void TestOpenDocument::hostilePackagesAreRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("cause");
    QTest::newRow("not a zip") << "notZip" << "Could not open";
    QTest::newRow("an entry with ../") << "slip" << "leads out of the folder";
    QTest::newRow("an absolute entry") << "absolute" << "has an absolute name";
    QTest::newRow("an entry above the size limit") << "large" << "is larger than the 1 MB";
    QTest::newRow("no Board.xml") << "noBoard" << "it holds no Board.xml";
    QTest::newRow("a Board.xml that is not XML") << "notXml" << "Board.xml cannot be read";
    QTest::newRow("a page id with a separator") << "slash" << "name that is not allowed";
    QTest::newRow("a page listed twice") << "twice" << "is listed twice";
    QTest::newRow("100 pages") << "hundred" << "100 pages";
}

void TestOpenDocument::hostilePackagesAreRefused()
{
    QFETCH(QString, damage);
    QFETCH(QString, cause);
    QTemporaryDir scratch;
    const QString unpacked = scratch.filePath("unpacked");
    // Each row but the first starts from the good lesson and changes one thing in it, so the
    // refusal can be traced to that one change.
    QVERIFY(KtZipFile::expandZipToDir(QFile(m_lesson), QDir(unpacked)));
    Fixtures::ZipEntries entries = entriesOf(unpacked);
    const auto replaceBoard = [&entries](const QByteArray& text) {
        for (auto& entry : entries)
            if (entry.first == "Board.xml")
                entry.second = text;
    };
    // Kept unchanged as the source for the rows that edit it. QByteArray::replace() works in
    // place, so those rows call it on a copy.
    const QByteArray board = bytesOf(unpacked + "/Board.xml");
    const QString package = scratch.filePath("Hostile.KTF");
    if (damage == "notZip") {
        QFile file(package);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("This is a letter, not a lesson.");
    } else {
        if (damage == "slip")
            entries.append(qMakePair(QString("Resources/../../escaped.txt"), QByteArray("x")));
        else if (damage == "absolute")
            entries.append(qMakePair(QString("/tmp/escaped.txt"), QByteArray("x")));
        else if (damage == "large")
            entries.append(qMakePair(QString("Resources/large.bin"), noise(2 * 1024 * 1024)));
        else if (damage == "noBoard")
            dropEntry(entries, "Board.xml");
        else if (damage == "notXml")
            replaceBoard("<Board><Data><Slides>");
        else if (damage == "slash")
            replaceBoard(QByteArray(board).replace(m_lessonIds[1].toUtf8(), "a/b"));
        else if (damage == "twice")
            replaceBoard(QByteArray(board).replace(m_lessonIds[1].toUtf8(), m_lessonIds[0].toUtf8()));
        else if (damage == "hundred") {
            // Builds "p0;p1;" and so on up to "p99;", one page more than the 99 a lesson may hold.
            // The count in the XML agrees with the list, so the number of pages is the reason left
            // to refuse it.
            QByteArray slides;
            for (int i = 0; i < 100; ++i)
                slides += "p" + QByteArray::number(i) + ";";
            replaceBoard("<Board><Data><SlideCount>100</SlideCount><Slides>" + slides + "</Slides></Data></Board>");
        }
        Fixtures::writeZip(package, entries);
    }
    const QByteArray packageBytes = bytesOf(package);

    MainWindowWorld world;
    // The unpacking's limits, read from the data folder's Advance.ini at each open.
    QFile limits(Platform::dataLocation() + "/Advance.ini");
    QVERIFY(limits.open(QIODevice::WriteOnly));
    limits.write("[Package]\nMaxEntrySizeMB=1\n");
    // Closing writes the buffered text to disk. Without it an open could read the file while it is
    // still empty, and the 2 MB entry would not meet the 1 MB limit.
    limits.close();
    world.start();
    world.showAt(QRect(0, 0, 1280, 800));
    // The added page makes the lesson modified, so the save question comes before each
    // replacement, and it gives the snapshot something that a wrongly completed open would lose.
    world.window->getPageNavigationWidget()->addPage(TYPE_PAGE::WHITE_PAGE);
    const LessonSnapshot before = takeSnapshot(world);
    // By Open, by the hand-over's replace and by its append: refused each time.
    world.window->openPath = package;
    const QStringList cacheBefore = cacheLeftOvers(world);
    // The seven answers in order: Open takes No to saving and Ok to the refusal (texts 0 and 1);
    // the first hand-over takes Yes to replace, No to saving and Ok (2 to 4); the second takes No
    // for an append and Ok (5 and 6). The refusals are therefore texts 1, 4 and 6, and a change in
    // the order of the questions has to be followed in both lists.
    MessageBoxAnswers boxes({QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok,
                             QMessageBox::No, QMessageBox::Ok});
    world.window->onOpenFile();
    world.window->onOPenKTFDocument(package);
    world.window->onOPenKTFDocument(package);
    QCOMPARE(boxes.texts.size(), 7);
    for (int i : {1, 4, 6}) {
        QVERIFY2(boxes.texts[i].contains(cause, Qt::CaseInsensitive) && boxes.texts[i].contains("was not changed"),
                 qPrintable(boxes.texts[i]));
    }
    const QString difference = before.differenceTo(takeSnapshot(world));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(world.window->documentPath(), QString());
    QCOMPARE(bytesOf(package), packageBytes);
    QCOMPARE(cacheLeftOvers(world), cacheBefore);
    QVERIFY(!QFileInfo::exists("/tmp/escaped.txt"));
}

// Unlike the packages above, this one has a readable Board.xml, so it opens despite its damaged
// parts, and a single message names them all.
void TestOpenDocument::damagedPartsAreNamed()
{
    QTemporaryDir scratch;
    const QString unpacked = scratch.filePath("unpacked");
    QVERIFY(KtZipFile::expandZipToDir(QFile(m_lesson), QDir(unpacked)));
    Fixtures::ZipEntries entries = entriesOf(unpacked);
    const QString missing = m_pictures[0], large = m_pictures[1];
    dropEntry(entries, "Resources/" + missing);
    for (auto& entry : entries) {
        // This leaves a header with no pixels behind it: it claims 10001 x 10000 = 100,010,000 of
        // them in a file of a few bytes.
        if (entry.first == "Resources/" + large)
            entry.second = "P6\n10001 10000\n255\n";
        // The page's XML breaks off, but Board.xml still lists its id, so the page must stay in
        // the lesson and be named in the message.
        if (entry.first == "Slides/" + m_lessonIds[1])
            entry.second = "<Slide><Data>";
    }
    const QString package = scratch.filePath("Damaged.KTF");
    Fixtures::writeZip(package, entries);
    const QByteArray packageBytes = bytesOf(package);

    MainWindowWorld world;
    world.start(false);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    world.window->setOpenRunFilePath(package, false);
    QCOMPARE(boxes.texts.size(), 1);
    for (const QString& named : {missing, large, m_lessonIds[1]})
        QVERIFY2(boxes.texts[0].contains(named), qPrintable(boxes.texts[0]));
    QCOMPARE(pageIdsOf(world), m_lessonIds);
    Slide* first = world.window->getBoard()->getSlideById(m_lessonIds[0]);
    // Both pictures were on the first page, one dropped and one damaged, so the page itself is
    // there with no elements on it.
    QVERIFY(first && first->elements().isEmpty());
    QCOMPARE(world.window->documentPath(), package);
    QCOMPARE(bytesOf(package), packageBytes);
}

void TestOpenDocument::openedPagesKeepTheirFiles()
{
    // The lesson unpacked, its second page's area made one that needs fitting, and packed again.
    QTemporaryDir unpacked;
    QVERIFY(KtZipFile::expandZipToDir(QFile(m_lesson), QDir(unpacked.path())));
    const QString slides = unpacked.path() + "/" + KtDocument::kSlidesFolder + "/";
    QByteArray second = bytesOf(slides + m_lessonIds[1]);
    // The pattern [^<]* cannot run past the next tag, so a match covers one area element and
    // nothing after it. The check that follows makes sure there is something to replace; otherwise
    // the package would be packed unaltered.
    const QRegularExpression area(QStringLiteral("<%1>[^<]*</%1>").arg(KtDocument::kBackgroundRect));
    QVERIFY(area.match(QString::fromUtf8(second)).hasMatch());
    second = QString::fromUtf8(second)
                 .replace(area, QStringLiteral("<%1>0,0,1000,1000</%1>").arg(KtDocument::kBackgroundRect))
                 .toUtf8();
    {
        // The inner block closes the file before the folder is packed, so the package gets the
        // whole new text and not what happened to be flushed.
        QFile file(slides + m_lessonIds[1]);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(second), qint64(second.size()));
    }
    const QString package = m_dir.filePath("Fitted.KTF");
    Fixtures::writeZip(package, entriesOf(unpacked.path()));
    const QByteArray packed = bytesOf(package);

    MainWindowWorld world;
    world.start();
    const QStringList cacheBefore = cacheLeftOvers(world);
    world.window->openPath = package;
    world.window->onOpenFile();
    QCOMPARE(pageIdsOf(world), m_lessonIds);
    // Page files may still be waiting to be written; they have to be on disk before they are
    // compared byte for byte.
    world.files.flush();
    const QString working = world.files.getSlidesPath() + "/";
    // A page whose file records its area as it is keeps its file byte for byte; the other gets
    // its fitted area written.
    for (const QString& id : {m_lessonIds[0], m_lessonIds[2]})
        QCOMPARE(bytesOf(working + id), bytesOf(slides + id));
    KtReadSlideFile reader(world.files.getSlidesPath());
    QVERIFY(reader.onReadFileCount(m_lessonIds[1], QString()));
    // (written with six decimals)
    const QRectF written = reader.getBackgroundRect();
    // The expected area comes from the same function the drawing area offers for fitting a page.
    // The check after it makes sure that fitting really changes this rectangle, or an area left
    // unfitted would pass as well.
    const QRectF fitted = DrawingArea::authoredPageRect(QRectF(0, 0, 1000, 1000));
    QVERIFY(fitted != QRectF(0, 0, 1000, 1000));
    // Six decimals round by at most 0.0000005, well inside the tolerance of 0.00001, so an exact
    // comparison is avoided without hiding a real difference.
    for (const auto& [got, wanted] : {std::pair{written.x(), fitted.x()}, {written.y(), fitted.y()},
                                      {written.width(), fitted.width()}, {written.height(), fitted.height()}})
        QVERIFY2(qAbs(got - wanted) < 1e-5, qPrintable(QString::number(got)));
    // The pictures come with the lesson; the package stays as it was.
    const QString resources = QStringLiteral("/") + KtDocument::kResourcesFolder;
    // Compares the sorted file names, not the contents.
    QCOMPARE(QDir(world.files.getWorkingPath() + resources).entryList(QDir::Files),
             QDir(unpacked.path() + resources).entryList(QDir::Files));
    QCOMPARE(bytesOf(package), packed);
    QCOMPARE(cacheLeftOvers(world), cacheBefore);
}

void TestOpenDocument::mainRoad()
{
    // The lesson of every kind, saved; the window closed takes its working folder with it.
    QTemporaryDir keep;
    const QString package = keep.filePath("Everything.KTF");
    // Declared outside the block so that it outlives the first window; each later open is measured
    // against it.
    LessonSnapshot original;
    {
        MainWindowWorld world;
        world.start();
        QCOMPARE(buildFullLesson(world), QString());
        original = takeSnapshot(world);
        world.window->savePath = package;
        // Yes answers the save question that closing a modified lesson brings up.
        MessageBoxAnswers boxes({QMessageBox::Yes});
        world.window->close();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(QFileInfo::exists(package));
        // The world object still exists here, so it is the closing of the window that removed the
        // folder. What is opened below can therefore come from the package alone.
        QVERIFY(!QFileInfo::exists(world.files.getWorkingPath()));
    }
    QCOMPARE(original.pageIds.size(), 5);

    // At start-up.
    MainWindowWorld world;
    world.start(false);
    {
        // The answer is a spare: opening at start-up is expected to show no box, which the empty
        // list of texts confirms.
        MessageBoxAnswers none({QMessageBox::Ok});
        world.window->setOpenRunFilePath(package, false);
        QCOMPARE(none.texts, QStringList());
    }
    QString difference = original.differenceTo(takeSnapshot(world));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(world.window->documentPath(), package);

    // By Open, over a changed lesson.
    world.window->getPageNavigationWidget()->addPage(TYPE_PAGE::WHITE_PAGE);
    world.window->openPath = package;
    {
        MessageBoxAnswers dropChanges({QMessageBox::No});
        world.window->onOpenFile();
        QCOMPARE(dropChanges.texts.size(), 1);
    }
    difference = original.differenceTo(takeSnapshot(world));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Handed over twice and appended: the copies hold the same pages under ids of their own.
    world.showAt(QRect(0, 0, 1280, 800));
    {
        // No to each of the two questions chooses the append, which adds the five pages twice to
        // the five already open.
        MessageBoxAnswers append({QMessageBox::No, QMessageBox::No});
        world.window->onOPenKTFDocument(package);
        world.window->onOPenKTFDocument(package);
        QCOMPARE(append.texts.size(), 2);
    }
    const LessonSnapshot appended = takeSnapshot(world);
    QCOMPARE(appended.pageIds.size(), 15);
    QCOMPARE(appended.pageIds.mid(0, 5), original.pageIds);
    // Copy 1 fills positions 5 to 9 and copy 2 positions 10 to 14; for copy 2 and i = 3 the page
    // at 13 is compared with original page 3. The originals are still in the lesson, so even the
    // first copy needs new ids here, unlike in handOver().
    for (int copy = 1; copy <= 2; ++copy) {
        for (int i = 0; i < 5; ++i) {
            const QString id = appended.pageIds[copy * 5 + i];
            QVERIFY(!original.pageIds.contains(id));
            QCOMPARE(appended.elements.value(id), original.elements.value(original.pageIds[i]));
            QCOMPARE(appended.backgrounds.value(id), original.backgrounds.value(original.pageIds[i]));
        }
    }
    QVERIFY(appended.missingFiles.isEmpty());
    // The path is the one set by the earlier open; appending does not change which document the
    // lesson belongs to.
    QCOMPARE(world.window->documentPath(), package);
}

KT_TEST(TestOpenDocument)
#include "TestOpenDocument.moc"
