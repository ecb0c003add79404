/*
 * Drives FileService against a temporary data folder and checks what ends up on disk and what its
 * getters return. Edits are queued to background writers, so a test either calls flush before
 * reading files or waits for signal_readFinished while the event loop runs. Most of the tests get
 * their service from startService, which collects error messages in m_messages. The static
 * directory helpers are tested separately on plain folders.
 */
#include "service/FileService.h"
#include "KtTestRegistry.h"

#include "document/KtDocumentConstants.h"
#include "document/KtReadBoardFile.h"
#include "document/KtReadSlideFile.h"
#include "document/KtZipFile.h"
#include "platform/Folders.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace KtDocument;

namespace {

// The id is put into the JSON text without escaping, so callers must pass ids free of quotes and
// backslashes.
QString ink(const QString& id)
{
    return QStringLiteral(R"({"type":65538,"id":"%1","stroke":"#FF000000","points":"0,0,1,1,0,1,3,#FF000000;"})").arg(id);
}

// Keeps the order of the records, which lets tests check the stroke order as well as the content.
// A record that does not parse, or has no id, yields an empty string instead of being dropped, so
// the count still matches.
QStringList recordIds(const QStringList& elements)
{
    QStringList ids;
    for (const QString& record : elements)
        ids.append(QJsonDocument::fromJson(record.toUtf8()).object().value("id").toString());
    return ids;
}

// Makes the parent folders as needed and replaces an existing file. The QVERIFY leaves just this
// helper when it fails: the test is marked as failed but the caller runs on.
void touch(const QString& path, const QByteArray& bytes = QByteArray())
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

using Request = std::function<void(FileService&)>;
// Lets a callable travel through a test data column, which stores its values as QVariant.
Q_DECLARE_METATYPE(Request)

class TestFileService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void workingFolder();
    void beforeInitialize();
    void changeRules_data();
    void changeRules();
    void everyEditIsInThePackage();
    void readResultsBelongToTheirRead();
    void readQueuedAfterWritesSeesThem();
    void workingFolderCannotBeMade();
    void deleteDirectoryNeverEntersLinks();
    void deleteDirectoryRefusals();
    void copyDirectory();
    void getRelations();
    void closingWritesWhatIsQueued();

private:
    std::unique_ptr<FileService> startService();
    std::unique_ptr<QTemporaryDir> m_dir;
    // Must go before m_dir, since it was given that directory's path.
    std::unique_ptr<Platform::FoldersOverride> m_folders;
    // Texts handed to the error presenter since init, oldest first.
    QStringList m_messages;
};

// Runs before each test function and each data row, so a row starts with a new directory and no
// messages from the one before.
void TestFileService::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folders = std::make_unique<Platform::FoldersOverride>(m_dir->path());
    m_messages.clear();
}

// The override is lifted first, then the directory it points to is deleted from disk.
void TestFileService::cleanup()
{
    m_folders.reset();
    m_dir.reset();
}

// The presenter is installed before initialize, because creating the working folder can already
// fail there and that message has to be caught. The service keeps a lambda holding this object, so
// it must not outlive the test object.
std::unique_ptr<FileService> TestFileService::startService()
{
    auto service = std::make_unique<FileService>();
    service->setErrorPresenter([this](const QString&, const QString& text) { m_messages.append(text); });
    service->initialize();
    return service;
}

// Checks the layout under the data folder: a shared Cache with Temp, and one working folder per
// service. The permission mask is hexadecimal, as in Qt's flags: 0x0777 covers user, group and
// others and leaves the separate owner bits out, so 0x0700 means that neither group nor others
// have access.
void TestFileService::workingFolder()
{
    const auto service = startService();
    QVERIFY(service->workingFolderStatus());
    const QString cache = Platform::dataLocation() + "/Cache";
    QCOMPARE(service->getCachePath(), cache);
    // The lessons' working copies are the user's alone.
    QCOMPARE(int(QFileInfo(cache).permissions() & 0x0777), 0x0700);
    QCOMPARE(service->getTempPath(), cache + "/Temp");
    QVERIFY(QFileInfo(service->getTempPath()).isDir());
    const QString name = QFileInfo(service->getWorkingPath()).fileName();
    // The folder name is a lower-case UUID without braces.
    QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$").match(name).hasMatch());
    QCOMPARE(service->getWorkingPath(), cache + "/" + name);
    QCOMPARE(service->getSlidesPath(), service->getWorkingPath() + "/Slides");
    QCOMPARE(service->getBoardFilePath(), service->getWorkingPath() + "/Board.xml");
    QVERIFY(QFileInfo(service->getSlidesPath()).isDir());
    // The path of the board file is known from the start, but the file itself does not exist until
    // something writes it.
    QVERIFY(!QFileInfo::exists(service->getBoardFilePath()));
    // QFileInfo reports size 0 for a missing file too, so the existence check on the next line is
    // what gives this one meaning.
    QCOMPARE(QFileInfo(service->getWorkingPath() + "/empty.txt").size(), 0);
    QVERIFY(QFileInfo::exists(service->getWorkingPath() + "/empty.txt"));
    QCOMPARE(service->getBackgroundRect(), QRectF());   // no read yet
    QVERIFY(m_messages.isEmpty());

    // Two services alive at the same time share the cache but must not share a working folder.
    const auto second = startService();
    QVERIFY(second->getWorkingPath() != service->getWorkingPath());
}

// A service that was never initialised has no workers and no folders, yet its calls must be
// harmless. An edit still sets the modified flag, getBackground leaves its arguments as they were,
// and the background rectangle falls back to the primary screen's geometry, where an initialised
// service without a read gives a null one.
void TestFileService::beforeInitialize()
{
    FileService service;
    service.setInitializing(false);
    service.changePageNote("g", "p", "note");            // reaches no worker
    QVERIFY(service.isModified());
    QString type = "kept";
    QString value = "kept";
    service.getBackground(type, value);
    QCOMPARE(type, QStringLiteral("kept"));
    QCOMPARE(service.getBackgroundRect(), QRectF(QGuiApplication::primaryScreen()->geometry()));
    QVERIFY(!QFileInfo::exists(Platform::dataLocation() + "/Cache"));
}

// Rules held by the rows: a page note counts after initialising but not during it, while added
// elements count even then. Creating files or pages, cancelling a group and reading leave the
// document unmodified.
void TestFileService::changeRules_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<bool>("initializing");
    QTest::addColumn<bool>("counts");   // sets the modified flag and removes the marker
    // Taking the request as a Request turns the lambda into the exact type of the column, which
    // the streaming operator insists on.
    auto row = [](const char* name, Request request, bool initializing, bool counts) {
        QTest::newRow(name) << request << initializing << counts;
    };
    row("page note while initializing", [](FileService& s) { s.changePageNote("g", "p", "n"); }, true, false);
    row("page note", [](FileService& s) { s.changePageNote("g", "p", "n"); }, false, true);
    row("elements while initializing", [](FileService& s) { s.addMultipleElements("p", {ink("e")}); }, true, true);
    row("new slide files while initializing", [](FileService& s) { s.createEmptySlideFiles("p", {10, 10}); }, true, false);
    row("relation", [](FileService& s) { s.addRelation("p", "Resources/x.png", "x"); }, false, true);
    row("createFile never counts", [](FileService& s) { s.createFile("p", "Anonymous", ""); }, false, false);
    row("addPage never counts", [](FileService& s) { s.addPage("p;q;", "Anonymous", 1, "q"); }, false, false);
    row("cancelGrouped never counts", [](FileService& s) { s.cancelGrouped("Anonymous"); }, false, false);
    row("readSlideContent never counts", [](FileService& s) { s.readSlideContent("p", "q"); }, false, false);
}

// The marker file empty.txt and the modified flag are two views of one fact: the marker stands as
// long as nothing counted. There is no flush between the request and the checks, so both must have
// changed by the time the call returns.
void TestFileService::changeRules()
{
    QFETCH(Request, request);
    QFETCH(bool, initializing);
    QFETCH(bool, counts);
    const auto service = startService();
    service->setInitializing(initializing);
    request(*service);
    QCOMPARE(service->isModified(), counts);
    QCOMPARE(QFileInfo::exists(service->getWorkingPath() + "/empty.txt"), !counts);
}

// Sends 30 pages with 40 strokes each, 1200 elements in quick succession, then packs and unpacks
// the document and looks for the edits in the result. An edit lost between the queue and the
// package shows up as a wrong count or a missing note.
void TestFileService::everyEditIsInThePackage()
{
    const auto service = startService();
    service->setInitializing(false);
    const int pages = 30;
    const int strokes = 40;
    QString slideList;
    // The first page comes with the board file, which is why the loop calls addPage from p = 1 on.
    service->createFile("p0", kAnonymousGroup, QString());
    for (int p = 0; p < pages; ++p) {
        const QString id = QStringLiteral("p%1").arg(p);
        slideList += id + ";";
        // The list passed here already contains the new page. For p = 2 it is "p0;p1;p2;" with id
        // p2.
        if (p > 0)
            service->addPage(slideList, kAnonymousGroup, p, id);
        service->createEmptySlideFiles(id, QSizeF(1920, 1080));
        for (int e = 0; e < strokes; ++e)
            service->addElement(id, ink(QStringLiteral("%1-%2").arg(id).arg(e)));
        service->addRelation(id, "Resources/" + id + ".png", id + "-bg");
        service->changePageNote(kAnonymousGroup, id, "note of " + id);
    }

    // Save at once: wait for the writers, stage a copy, pack it.
    service->flush();
    const QString staging = m_dir->path() + "/saved/lesson";
    // The copy reads straight from disk, so it has to come after the flush or strokes still queued
    // would be absent from it.
    QVERIFY(FileService::copyDirectory(service->getWorkingPath(), staging));
    // Packs the staging folder into a file beside it, with .KTF added to the folder's path.
    const Status saved = KtZipFile::persistantDocument(staging);
    QVERIFY2(saved, qPrintable(saved.error()));

    const QString opened = m_dir->path() + "/opened";
    QVERIFY(KtZipFile::expandZipToDir(QFile(staging + ".KTF"), QDir(opened)));
    KtReadBoardFile board;
    QVERIFY(board.onReadFileCount(opened + "/Board.xml", true));
    QCOMPARE(board.m_nSlideCount, pages);
    // One reader serves the whole loop, so a read must replace the content of the one before. If
    // it added to it, the second page would report 80 elements instead of 40.
    KtReadSlideFile reader(opened + "/Slides");
    for (int p = 0; p < pages; ++p) {
        const QString id = QStringLiteral("p%1").arg(p);
        QCOMPARE(board.m_mapSlideNote.value(id), "note of " + id);
        QVERIFY(reader.onReadFileCount(id, QString()));
        QCOMPARE(reader.content().elements.size(), strokes);
        QVERIFY(QFileInfo(opened + "/Slides/" + id + ".rels").size() > 0);
    }
}

// The getters carry no read id, so the service has to switch their content to the matching result
// before it announces each read. Slides a and b differ in elements, background type and size, so a
// mix-up shows in at least one comparison.
void TestFileService::readResultsBelongToTheirRead()
{
    const auto service = startService();
    service->createEmptySlideFiles("a", QSizeF(100, 100));
    service->createEmptySlideFiles("b", QSizeF(200, 200));
    service->addMultipleElements("a", {ink("a1")});
    service->addMultipleElements("b", {ink("b1"), ink("b2")});
    service->changeBackgroundType("b", "Image", "b.png");

    // What the handler sees through the getters, per (source, new) pair.
    QMap<QString, QStringList> seen;
    QMap<QString, QRectF> rects;
    connect(service.get(), &FileService::signal_readFinished, this, [&](QString source, QString newId) {
        QStringList elements;
        QStringList tags;
        service->getElements(elements, tags);
        QString type;
        QString value;
        service->getBackground(type, value);
        // The type goes last in the list, which is why the expected lists below end with Color or
        // Image. Slide a was given no type, so Color is what a new slide file holds.
        seen.insert(source + ">" + newId, recordIds(elements) << type);
        rects.insert(source, service->getBackgroundRect());
    });
    // The second read is queued before the first result has been handed over.
    service->readSlideContent("a", "n1");
    service->readSlideContent("b", "n2");
    // Runs the event loop until both handlers have fired. They write into local maps by reference,
    // so leaving the function earlier with a read pending would be wrong.
    QTRY_COMPARE(seen.size(), 2);
    QCOMPARE(seen.value("a>n1"), (QStringList{"a1", "Color"}));
    QCOMPARE(seen.value("b>n2"), (QStringList{"b1", "b2", "Image"}));
    QCOMPARE(rects.value("a"), QRectF(0, 0, 100, 100));
    QCOMPARE(rects.value("b"), QRectF(0, 0, 200, 200));
}

// A read takes its place in the same order as the edits: it sees the 300 strokes, the new
// background and the deletion sent before it. The expected list is s1 to s299 in sending order.
void TestFileService::readQueuedAfterWritesSeesThem()
{
    const auto service = startService();
    service->createEmptySlideFiles("p", QSizeF(100, 100));
    // Strokes as a fast writer sends them: they wait for the slide writer and go into few writes.
    QStringList sent;
    for (int i = 0; i < 300; ++i) {
        sent << QStringLiteral("s%1").arg(i);
        service->addMultipleElements("p", {ink(sent.last())});
    }
    service->changeBackgroundType("p", "Image", "Resources/bg.png");
    service->deleteElement("p", "s0");
    sent.removeFirst();

    QStringList read;
    QString type;
    connect(service.get(), &FileService::signal_readFinished, this, [&] {
        QStringList elements;
        QStringList tags;
        service->getElements(elements, tags);
        read = recordIds(elements);
        QString value;
        service->getBackground(type, value);
    });
    service->readSlideContent("p", "copy");
    // The type starts empty and is filled last in the handler, so a non-empty value means the
    // stroke list is ready too.
    QTRY_VERIFY(!type.isEmpty());
    QCOMPARE(type, QStringLiteral("Image"));
    QCOMPARE(read, sent);

    // What the file service's own readers see after flush is on disk as well.
    service->addMultipleElements("p", {ink("last")});
    service->flush();
    // This reader knows nothing of the service's queue and sees what is on disk, so the flush
    // before it is essential.
    KtReadSlideFile reader(service->getSlidesPath());
    QVERIFY(reader.onReadFileCount("p", QString()));
    QCOMPARE(recordIds(reader.content().elements).last(), QStringLiteral("last"));
}

// With no working folder the paths are empty, and the edits that follow must be dropped. Joining
// an empty folder path with "/" and a name would give a path at the root of the file system, which
// the last checks look for.
void TestFileService::workingFolderCannotBeMade()
{
    // A file where the cache folder must go: nothing can be created below it.
    touch(Platform::dataLocation() + "/Cache", "in the way");
    const auto service = startService();
    QVERIFY(!service->workingFolderStatus());
    QVERIFY(service->getSlidesPath().isEmpty());
    QVERIFY(service->getTempPath().isEmpty());
    // The failure is reported once, although several folders could not be made.
    QCOMPARE(m_messages, QStringList{"Create Folder Failed."});
    QVERIFY(service->workingFolderStatus().error().contains("working folder"));

    // Built from the temporary directory's unique name, so a file already at the root cannot be
    // mistaken for one made by this test.
    const QString id = QFileInfo(m_dir->path()).fileName() + "-page";
    service->createEmptySlideFiles(id, QSizeF(10, 10));
    service->addElement(id, ink("e"));
    service->createFile(id, kAnonymousGroup, QString());
    service->flush();
    QVERIFY(!QFileInfo::exists("/" + id));
    QVERIFY(!QFileInfo::exists("/Board.xml"));
}

// Links are removed as links, wherever they point. The second argument decides whether the
// directory itself goes too or is merely emptied.
void TestFileService::deleteDirectoryNeverEntersLinks()
{
    const QString outside = m_dir->path() + "/outside";
    touch(outside + "/precious.txt", "not in the cache");
    const QString doomed = m_dir->path() + "/Cache/doc";
    touch(doomed + "/Slides/a");
    touch(doomed + "/.hidden");
    QVERIFY(QFile::link(outside, doomed + "/Resources"));
    // QFileInfo::exists follows links and is false for this one, so a deletion that relies on it
    // would leave the entry behind and could not remove the folder.
    QVERIFY(QFile::link(outside + "/nothing", doomed + "/broken"));
    QVERIFY(FileService::deleteDirectory(doomed, true));
    QVERIFY(!QFileInfo::exists(doomed));
    QVERIFY(QFileInfo::exists(outside + "/precious.txt"));

    const QString link = m_dir->path() + "/link";
    QVERIFY(QFile::link(outside, link));
    QVERIFY(FileService::deleteDirectory(link, false));
    // Removing a missing path with true fails, as the refusals test shows, so success here also
    // means that the previous call left the link standing.
    QVERIFY(FileService::deleteDirectory(link, true));
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo::exists(outside + "/precious.txt"));
}

// Empty and dot paths would resolve to the current directory or its parent and are turned down.
// For a missing directory the flag matters: asking to remove it fails, asking to empty it succeeds
// because there is nothing left to do.
void TestFileService::deleteDirectoryRefusals()
{
    for (const char* refused : {"", ".", ".."})
        QVERIFY(!FileService::deleteDirectory(refused, true));
    QVERIFY(!FileService::deleteDirectory(m_dir->path() + "/none", true));
    QVERIFY(FileService::deleteDirectory(m_dir->path() + "/none", false));
    touch(m_dir->path() + "/keep/a");
    QVERIFY(FileService::deleteDirectory(m_dir->path() + "/keep", false));
    QVERIFY(QFileInfo(m_dir->path() + "/keep").isDir());
    QVERIFY(QDir(m_dir->path() + "/keep").isEmpty());
}

// Missing parents of the destination are created, and hidden files in nested folders come along.
// The size of 1 proves that the byte was copied and not just the name. An existing destination or
// an empty source is refused.
void TestFileService::copyDirectory()
{
    const QString from = m_dir->path() + "/from";
    touch(from + "/Board.xml", "b");
    touch(from + "/Resources/sub/.hidden", "h");
    QVERIFY(FileService::copyDirectory(from, m_dir->path() + "/to/deep"));
    QCOMPARE(QFileInfo(m_dir->path() + "/to/deep/Resources/sub/.hidden").size(), 1);
    QVERIFY(!FileService::copyDirectory(from, m_dir->path() + "/to/deep"));   // never overwrites
    QVERIFY(!FileService::copyDirectory("", m_dir->path() + "/x"));
}

void TestFileService::getRelations()
{
    const auto service = startService();
    // Filled beforehand to show that getRelations clears the map even when the slide has no
    // relation file.
    QMap<QString, QString> relations{{"stale", "x"}};
    service->getRelations("none", relations);
    QVERIFY(relations.isEmpty());
    service->createEmptySlideFiles("p", QSizeF(10, 10));
    // Targets come first and ids second, paired by position, whereas the map read back is keyed by
    // id.
    service->addMultipleRelations("p", {"Resources/a.png", "Resources/b.wav"}, {"a", "b"});
    service->flush();
    service->getRelations("p", relations);
    QCOMPARE(relations, (QMap<QString, QString>{{"a", "Resources/a.png"}, {"b", "Resources/b.wav"}}));
}

// Destroying the service must finish the queue, so the 200 strokes are on disk afterwards.
// Deleting the working folder is the opposite case: queued writes must not bring the folder back.
void TestFileService::closingWritesWhatIsQueued()
{
    QString slides;
    {
        const auto service = startService();
        // Copied now because the service is gone when the file is read. Its working folder stays
        // on disk.
        slides = service->getSlidesPath();
        service->createEmptySlideFiles("p", QSizeF(10, 10));
        for (int i = 0; i < 200; ++i)
            service->addElement("p", ink(QString::number(i)));
    }   // the service goes while the slide writer may still be busy
    KtReadSlideFile reader(slides);
    QVERIFY(reader.onReadFileCount("p", QString()));
    QCOMPARE(reader.content().elements.size(), 200);

    const auto service = startService();
    service->createEmptySlideFiles("p", QSizeF(10, 10));
    // These are left unflushed on purpose, so that the deletion meets a writer with work to do.
    for (int i = 0; i < 50; ++i)
        service->addElement("p", ink(QString::number(i)));
    QVERIFY(service->deleteWorkingFolder());
    // A write still under way would have made it again by the time the writers have taken a
    // request queued after it.
    service->flush();
    QVERIFY(!QFileInfo::exists(service->getWorkingPath()));
}

KT_TEST(TestFileService)

#include "TestFileService.moc"
