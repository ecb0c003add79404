// The start-up check of working folders left by a run that ended abnormally.
#include "CoreFixtures.h"
#include "KtTestRegistry.h"
#include "RecoveryCheck.h"
#include "service/FileService.h"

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

} // namespace

class TestRecoveryCheck : public QObject
{
    Q_OBJECT

private slots:
    void leftOverFolders_data();
    void leftOverFolders();
    void thisRunsWorkingFolderSurvivesTheStart();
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
    // Until the recovery prompt exists the document starts new, and the folder waits.
    QCOMPARE(window.getBoard()->slides().size(), 1);
    QVERIFY(window.getBoard()->currentSlide());
}

KT_TEST(TestRecoveryCheck)
#include "TestRecoveryCheck.moc"
