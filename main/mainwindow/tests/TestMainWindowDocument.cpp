// Closing the main window and saving the document package: what is asked, what is saved, and
// that a save that did not write the package never lets the working folder go.
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "document/KtSaveSlideRelationFile.h"
#include "document/KtZipFile.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QtTest>

namespace {

// An edit on the start page, so that the document counts as changed.
void editThePage(MainWindowWorld& world)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = world.dir.filePath("red.png");
    QVERIFY(picture.save(path));
    QVERIFY(world.window->getBoard()->insertImage(path, QPointF(50, 50)));
    QVERIFY(world.files.isModified());
}

bool closeWindow(MainWindow* window)
{
    QCloseEvent event;
    QApplication::sendEvent(window, &event);
    return event.isAccepted();
}

QStringList packageEntries(const QString& package, const QString& into)
{
    const Status unpacked = KtZipFile::expandZipToDir(QFile(package), QDir(into));
    if (!unpacked)
        return {unpacked.error()};
    QStringList entries;
    QDirIterator it(into, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(into).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

} // namespace

class TestMainWindowDocument : public QObject
{
    Q_OBJECT

private slots:
    void closing_data();
    void closing();
    void failedSaveKeepsTheWorkingFolder_data();
    void failedSaveKeepsTheWorkingFolder();
    void savedPackageHoldsThePages();
    void teachersFilesAreNeverInTheWay_data();
    void teachersFilesAreNeverInTheWay();
    void relationsReachNoOtherFiles();
    void saveAndSaveAs();
    void linkedFilesBesideThePackage_data();
    void linkedFilesBesideThePackage();
};

void TestMainWindowDocument::closing_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("folderKept");
    QTest::addColumn<int>("boxes");
    QTest::newRow("no changes: closes without asking") << false << 0 << true << false << 0;
    QTest::newRow("changes, No: closes without saving") << true << int(QMessageBox::No) << true << false << 1;
    QTest::newRow("changes, Cancel: stays as it was") << true << int(QMessageBox::Cancel) << false << true << 1;
    QTest::newRow("changes, Yes: saved, then closes") << true << int(QMessageBox::Yes) << true << false << 1;
}

void TestMainWindowDocument::closing()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    QFETCH(bool, folderKept);
    QFETCH(int, boxes);
    MainWindowWorld world;
    world.start();
    if (changed)
        editThePage(world);
    world.window->savePath = world.dir.filePath("Lesson");
    const QString workingFolder = world.files.getWorkingPath();
    MessageBoxAnswers answers({answer});
    QCOMPARE(closeWindow(world.window.get()), accepted);
    QCOMPARE(world.window->quits, changed && accepted ? 1 : 0);
    QCOMPARE(answers.texts.size(), boxes);
    if (boxes)
        QVERIFY(answers.texts[0].contains("Do you want to save changes to the file?"));
    QCOMPARE(QFileInfo::exists(workingFolder), folderKept);
    QCOMPARE(QFileInfo::exists(world.dir.filePath("Lesson.KTF")), answer == QMessageBox::Yes);
    QVERIFY(!modalDialogOpen);
}

void TestMainWindowDocument::failedSaveKeepsTheWorkingFolder_data()
{
    QTest::addColumn<QString>("obstacle");
    // A folder where the package must go: packing cannot replace it.
    QTest::newRow("the package cannot be written") << "Lesson.KTF/";
}

void TestMainWindowDocument::failedSaveKeepsTheWorkingFolder()
{
    QFETCH(QString, obstacle);
    MainWindowWorld world;
    world.start();
    editThePage(world);
    if (obstacle.endsWith('/'))
        QVERIFY(QDir(world.dir.path()).mkpath(obstacle));
    else
        QVERIFY(QFile(world.dir.filePath(obstacle)).open(QIODevice::WriteOnly));
    world.window->savePath = world.dir.filePath("Lesson.KTF");
    const QString workingFolder = world.files.getWorkingPath();
    // Yes to saving; then the user is told why the save failed.
    MessageBoxAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
    QVERIFY(!closeWindow(world.window.get()));
    QCOMPARE(answers.texts.size(), 2);
    QVERIFY2(answers.texts[1].contains("Could not save") && answers.texts[1].contains("Lesson.KTF"),
             qPrintable(answers.texts[1]));
    // The window stays, the working folder with every change stays, and it is still changed.
    QVERIFY(QFileInfo::exists(workingFolder + "/Board.xml"));
    QVERIFY(world.files.isModified());
    QVERIFY(!modalDialogOpen);
    // What was in the way is untouched.
    QVERIFY(QFileInfo(world.dir.filePath(obstacle)).exists());
}

void TestMainWindowDocument::savedPackageHoldsThePages()
{
    MainWindowWorld world;
    world.start();
    editThePage(world);
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    world.window->savePath = world.dir.filePath("Lesson");
    QVERIFY(world.window->saveDocument(false));
    QVERIFY(!world.files.isModified());
    QVERIFY(!QFileInfo::exists(world.dir.filePath("Lesson")));
    const QStringList entries = packageEntries(world.dir.filePath("Lesson.KTF"), world.dir.filePath("unpacked"));
    QVERIFY2(entries.contains("Board.xml"), qPrintable(entries.join(',')));
    for (int i = 0; i < pages->pageCount(); ++i)
        QVERIFY2(entries.contains("Slides/" + pages->getPageId(i)), qPrintable(entries.join(',')));
    // The picture on the first page went along as a resource; relation files stay behind.
    QVERIFY(std::any_of(entries.cbegin(), entries.cend(), [](const QString& e) { return e.startsWith("Resources/"); }));
    QVERIFY(std::none_of(entries.cbegin(), entries.cend(), [](const QString& e) { return e.endsWith(".rels"); }));
}

void TestMainWindowDocument::teachersFilesAreNeverInTheWay_data()
{
    QTest::addColumn<QString>("teachers");
    // The package's name less its suffix: a save once staged there and stopped at it.
    QTest::newRow("a file of the package's name") << "Lesson";
    QTest::newRow("a folder of the package's name") << "Lesson/notes.txt";
}

void TestMainWindowDocument::teachersFilesAreNeverInTheWay()
{
    QFETCH(QString, teachers);
    MainWindowWorld world;
    world.start();
    editThePage(world);
    QDir(world.dir.path()).mkpath(QFileInfo(world.dir.filePath(teachers)).path());
    QFile own(world.dir.filePath(teachers));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("the teacher's");
    own.close();
    // What a save killed while staging leaves behind.
    const QString leftOver = world.dir.filePath(".Lesson.staging-k1ll3d");
    QVERIFY(QDir().mkpath(leftOver + "/Slides"));
    QFile half(leftOver + "/Slides/p1");
    QVERIFY(half.open(QIODevice::WriteOnly));
    half.close();

    world.window->savePath = world.dir.filePath("Lesson.KTF");
    QVERIFY(world.window->saveDocument(false));
    QVERIFY(!world.files.isModified());
    QVERIFY(packageEntries(world.dir.filePath("Lesson.KTF"), world.dir.filePath("unpacked")).contains("Board.xml"));
    QFile kept(world.dir.filePath(teachers));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the teacher's"));
    // The left-over staging folder went with this save; the save leaves none of its own.
    QCOMPARE(QDir(world.dir.path()).entryList({".Lesson.*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

void TestMainWindowDocument::relationsReachNoOtherFiles()
{
    MainWindowWorld world;
    world.start();
    editThePage(world);
    // A relation file as a package of anyone's making may bring it: an id that climbs out of the
    // staging folder, and a target that is neither in the working folder nor inserted media.
    const QString secret = world.dir.filePath("secret.txt");
    QFile secretFile(secret);
    QVERIFY(secretFile.open(QIODevice::WriteOnly));
    secretFile.write("not for the lesson");
    secretFile.close();
    const QString inside = world.files.getWorkingPath() + "/Resources/inside.txt";
    QVERIFY(QDir().mkpath(QFileInfo(inside).path()));
    QFile insideFile(inside);
    QVERIFY(insideFile.open(QIODevice::WriteOnly));
    insideFile.write("a resource of the document");
    insideFile.close();
    world.files.flush();
    // Written past the file service, which would count the targets as inserted media.
    KtSaveSlideRelationFile writer(world.files.getSlidesPath());
    const QString pageId = world.window->getPageNavigationWidget()->getPageId(0);
    writer.onAddMultipleRelation(pageId, {inside, secret, inside}, {"../../escaped.txt", "secret.txt", "inside.txt"});

    world.window->savePath = world.dir.filePath("deep/er/Lesson");
    QVERIFY(QDir().mkpath(world.dir.filePath("deep/er")));
    MessageBoxAnswers answers({QMessageBox::Ok});
    QVERIFY(world.window->saveDocument(false));
    // The save says what it left out.
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts[0].contains(QDir::toNativeSeparators(secret)), qPrintable(answers.texts[0]));
    const QStringList entries = packageEntries(world.dir.filePath("deep/er/Lesson.KTF"), world.dir.filePath("unpacked"));
    QVERIFY2(entries.contains("Resources/inside.txt"), qPrintable(entries.join(',')));
    QVERIFY2(!entries.contains("Resources/secret.txt"), qPrintable(entries.join(',')));
    // The teacher's picture, inserted from outside the working folder, still goes along.
    QCOMPARE(std::count_if(entries.cbegin(), entries.cend(), [](const QString& e) { return e.startsWith("Resources/"); }), 2);
    for (const QString& place : {world.dir.filePath("escaped.txt"), world.dir.filePath("deep/escaped.txt"),
                                 world.dir.filePath("deep/er/escaped.txt")})
        QVERIFY2(!QFileInfo::exists(place), qPrintable(place));
}

void TestMainWindowDocument::saveAndSaveAs()
{
    MainWindowWorld world;
    world.start();
    FixtureMainWindow* window = world.window.get();
    editThePage(world);
    // A cancelled dialog saves nothing.
    window->savePath.clear();
    QVERIFY(!window->saveDocument(false));
    QVERIFY(world.files.isModified());
    QCOMPARE(window->windowTitle(), QStringLiteral("Sprel Pro V2.0"));
    // The first save asks for the place; ".KTF" is added, whatever the case typed.
    window->savePath = world.dir.filePath("Lesson.ktf");
    QVERIFY(window->saveDocument(false));
    // From now on the window names the lesson.
    QCOMPARE(window->windowTitle(), QStringLiteral("Lesson - Sprel Pro V2.0"));
    QCOMPARE(window->dialogRuns, 2);
    QCOMPARE(window->documentPath(), world.dir.filePath("Lesson"));
    QVERIFY(QFileInfo::exists(world.dir.filePath("Lesson.KTF")));
    // A later plain save goes to the same package without a dialog.
    editThePage(world);
    QVERIFY(window->saveDocument(false));
    QCOMPARE(window->dialogRuns, 2);
    QVERIFY(!world.files.isModified());
    // Save As under another name keeps the document marked changed.
    editThePage(world);
    window->savePath = world.dir.filePath("Copy");
    QVERIFY(window->saveDocument(true));
    QCOMPARE(window->dialogRuns, 3);
    QVERIFY(QFileInfo::exists(world.dir.filePath("Copy.KTF")));
    QVERIFY(world.files.isModified());
    QCOMPARE(window->windowTitle(), QStringLiteral("Copy - Sprel Pro V2.0"));
}

void TestMainWindowDocument::linkedFilesBesideThePackage_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("beside the saved package") << true;
    QTest::newRow("a new document: from the root") << false;
}

void TestMainWindowDocument::linkedFilesBesideThePackage()
{
    QFETCH(bool, saved);
    MainWindowWorld world;
    world.start();
    FixtureMainWindow* window = world.window.get();
    if (saved) {
        window->savePath = world.dir.filePath("b");
        QVERIFY(window->saveDocument(true));
    }
    QString out;
    window->onLinkFileInKTFPath("C:/old/place/notes.pdf", out);
    QCOMPARE(out, saved ? world.dir.filePath("notes.pdf") : QStringLiteral("/notes.pdf"));
}

KT_TEST(TestMainWindowDocument)
#include "TestMainWindowDocument.moc"
