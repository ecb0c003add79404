// The start-up check of working folders left by a run that ended abnormally.
#include "testsupport/CoreFixtures.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "document/RecoveryCheck.h"
#include "service/FileService.h"
#include "service/SlideService.h"
#include "mainwindow/KtRecoverDocumentWidget.h"

#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"
#include "canvas/Board.h"
#include "platform/Folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes each entry under root: a name ending in "/" is a folder, any other a file.
void makeTree(const QDir& root, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith('/')) {
            root.mkpath(entry);
            continue;
        }
        root.mkpath(QFileInfo(entry).path());
        QFile file(root.filePath(entry));
        file.open(QIODevice::WriteOnly);
    }
}

// The start of a run after a crash: this run's file service, and the fixture folders a crashed run
// left in the cache.
struct CrashedStart
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders{dir.path()};
    FileService files;
    SlideService slides;
    FakeApplication app;
    QStringList log;

    explicit CrashedStart(const QStringList& fixtures)
    {
        files.setErrorPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        files.initialize();
        app.fileService = &files;
        // New pages are made by the slide service.
        slides.setApplication(&app);
        app.slideService = &slides;
        for (const QString& name : fixtures)
            FileService::copyDirectory(KtTests::sourceRoot() + QStringLiteral("/main/widget/tests/data/recovery/") + name,
                                       files.getCachePath() + '/' + name);
    }
    QString leftOver(const QString& name) const { return files.getCachePath() + '/' + name; }
};

} // namespace

class TestRecoveryCheck : public QObject
{
    Q_OBJECT

private slots:
    void leftOverFolders_data();
    void leftOverFolders();
    void interruptedImportsAndSavesAreSwept();
    void thisRunsWorkingFolderSurvivesTheStart();
    void promptOffersWhatACrashLeft();
    void answeredPromptStartsADocument_data();
    void answeredPromptStartsADocument();
};

void TestRecoveryCheck::leftOverFolders_data()
{
    QTest::addColumn<QStringList>("entries");   // of the folder "F" in the cache
    QTest::addColumn<bool>("isWorkingFolder");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<bool>("offered");

    QTest::newRow("never changed (marker): deleted")
        << QStringList{"F/empty.txt", "F/Slides/p1.xml"} << false << false << false;
    QTest::newRow("no sub-folder: deleted") << QStringList{"F/Board.xml"} << false << false << false;
    QTest::newRow("empty Slides: deleted") << QStringList{"F/Board.xml", "F/Slides/"} << false << false << false;
    QTest::newRow("no Slides: deleted") << QStringList{"F/Resources/a.png"} << false << false << false;
    QTest::newRow("a page file: offered")
        << QStringList{"F/Board.xml", "F/Slides/p1.xml"} << false << true << true;
    QTest::newRow("this run's working folder: untouched, not offered")
        << QStringList{"F/empty.txt", "F/Slides/"} << true << true << false;
}

void TestRecoveryCheck::leftOverFolders()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, isWorkingFolder);
    QTemporaryDir cache;
    const QDir root(cache.path());
    makeTree(root, entries);
    makeTree(root, {"Temp/"});   // the temporary files' folder is not a document

    const QStringList offered = RecoveryCheck::sweepLeftOverFolders(
        cache.path(), isWorkingFolder ? root.filePath("F") : root.filePath("elsewhere"));

    QTEST(root.exists("F"), "stays");
    QTEST(offered.contains(root.absoluteFilePath("F")), "offered");
    QVERIFY(root.exists("Temp"));
}

void TestRecoveryCheck::interruptedImportsAndSavesAreSwept()
{
    QTemporaryDir cache;
    const QDir root(cache.path());
    const QString package = "F/Resources/0f8fad5b-d9cb-469f-a165-70867728950e";
    makeTree(root, {"Temp/.Lesson.staging-k1ll3d/Slides/p1", "Temp/notes.txt", "Temp/.Lesson.staging-longer1/a",
                    ".G.unpack-Ab12Cd/Board.xml", "F/Board.xml", package + "/content.xml", package + "/media/a.png",
                    package + "/media/b.png", "F/Resources/.0f8fad5b.unpack-x1y2z3/media/c.png",
                    "F/Resources/own.png", "F/Resources/pictures/d.png"});
    // The only page names a.png of the package.
    QFile page(root.filePath("F/Slides/p1"));
    QVERIFY(root.mkpath("F/Slides") && page.open(QIODevice::WriteOnly));
    page.write(R"({"type":5,"source":"a.png","sourcePath":")" + root.filePath(package + "/media/a.png").toUtf8() + "\"}");
    page.close();

    const QStringList offered = RecoveryCheck::sweepLeftOverFolders(cache.path(), root.filePath("elsewhere"));
    QCOMPARE(offered, QStringList{root.absoluteFilePath("F")});
    // What interrupted saves and unpackings left goes; files of other names stay.
    QVERIFY(!root.exists("Temp/.Lesson.staging-k1ll3d"));
    QVERIFY(root.exists("Temp/notes.txt"));
    QVERIFY(root.exists("Temp/.Lesson.staging-longer1/a"));
    QVERIFY(!root.exists(".G.unpack-Ab12Cd"));
    QVERIFY(!root.exists("F/Resources/.0f8fad5b.unpack-x1y2z3"));
    // Of an imported package only what the page names stays; the lesson's other files stay.
    QVERIFY(root.exists(package + "/media/a.png"));
    QVERIFY(!root.exists(package + "/media/b.png"));
    QVERIFY(!root.exists(package + "/content.xml"));
    QVERIFY(root.exists("F/Resources/own.png"));
    QVERIFY(root.exists("F/Resources/pictures/d.png"));
    QVERIFY(root.exists("F/Slides/p1"));
}

void TestRecoveryCheck::thisRunsWorkingFolderSurvivesTheStart()
{
    // The file service makes this run's working folder, marker included, before the check runs.
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    FileService files;
    files.setErrorPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
    files.initialize();
    QVERIFY(QFileInfo::exists(files.getWorkingPath() + "/empty.txt"));
    const QDir cache(files.getCachePath());
    makeTree(cache, {"crashed/Board.xml", "crashed/Slides/p1.xml", "unchanged/empty.txt", "unchanged/Slides/"});

    QStringList log;
    FakeApplication app;
    app.fileService = &files;
    RecordingMainWindow window(&app, log);
    app.mainWindow = &window;
    window.checkRecoverDocuments();

    QVERIFY(QFileInfo::exists(files.getWorkingPath() + "/empty.txt"));
    QVERIFY(cache.exists("crashed"));
    QVERIFY(!cache.exists("unchanged"));
    // The kept folder waits for the user's answer in the prompt.
    QVERIFY(window.recoverDocumentWidget());
}

void TestRecoveryCheck::promptOffersWhatACrashLeft()
{
    CrashedStart start({"withPages", "withoutPages", "markerOnly"});
    KtScreenProbe::setScreenOverride(QRect(1920, 0, 1920, 1080));
    const auto restore = qScopeGuard([] { KtScreenProbe::clearScreenOverride(); });
    RecordingMainWindow window(&start.app, start.log);
    start.app.mainWindow = &window;
    window.checkRecoverDocuments();

    KtRecoverDocumentWidget* prompt = window.recoverDocumentWidget();
    QVERIFY(prompt);
    QVERIFY(prompt->isVisible());
    QVERIFY(prompt->isFullScreen());
    QVERIFY(prompt->isWindow());
    QCOMPARE(prompt->documentCount(), 1);
    QVERIFY(!QFileInfo::exists(start.leftOver("markerOnly")));
    // No page until the user has answered.
    QVERIFY(window.getBoard()->slides().isEmpty());
}

void TestRecoveryCheck::answeredPromptStartsADocument_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("pages");          // of the document the answer starts
    QTest::addColumn<bool>("recoveredKept"); // the folder with pages, after the answer
    QTest::addColumn<bool>("othersKept");    // the folder without pages, after the answer
    QTest::addColumn<bool>("offeredAgain");  // at the next start
    QTest::newRow("Next Ask me") << "Next Ask me" << 1 << true << true << true;
    // The chosen document is rebuilt with its two pages and its folder is gone; unsaved, the
    // rebuilt document's own working folder is offered at the next start.
    QTest::newRow("a document") << "document" << 2 << false << true << true;
    QTest::newRow("Clear All") << "Clear All" << 1 << false << false << false;
}

void TestRecoveryCheck::answeredPromptStartsADocument()
{
    QFETCH(QString, answer);
    QFETCH(int, pages);
    QFETCH(bool, recoveredKept);
    QFETCH(bool, othersKept);
    QFETCH(bool, offeredAgain);
    CrashedStart start({"withPages", "withoutPages"});
    {
        RecordingMainWindow window(&start.app, start.log);
        start.app.mainWindow = &window;
        window.checkRecoverDocuments();
        QPointer<KtRecoverDocumentWidget> prompt = window.recoverDocumentWidget();
        for (KtToolButton* button : prompt->findChildren<KtToolButton*>())
            if (button->text() == answer || (answer == "document" && !button->whatsThis().isEmpty()))
                button->click();
        QVERIFY(!prompt->isVisible());
        QCOMPARE(window.getBoard()->slides().size(), pages);
        QVERIFY(window.getBoard()->currentSlide());
        QTRY_VERIFY(!prompt);
        QVERIFY(!window.recoverDocumentWidget());
    }
    // What is kept, or was left unsaved, is offered again at the next start.
    QCOMPARE(QFileInfo::exists(start.leftOver("withPages")), recoveredKept);
    QCOMPARE(QFileInfo::exists(start.leftOver("withoutPages")), othersKept);
    RecordingMainWindow next(&start.app, start.log);
    start.app.mainWindow = &next;
    next.checkRecoverDocuments();
    QCOMPARE(next.recoverDocumentWidget() != nullptr, offeredAgain);
    QCOMPARE(next.getBoard()->slides().size(), offeredAgain ? 0 : 1);
}

KT_TEST(TestRecoveryCheck)
#include "TestRecoveryCheck.moc"
