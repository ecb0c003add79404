// The PDF import's two threads: the ticker's steps, and the converter run, which ends with exactly
// one processEnd however it goes (done, reader or converter missing, cancelled, past a limit) and
// says why when nothing is to be imported, or which pages were left out; and the size a page
// becomes, never larger than the screen.

#include "KtTestRegistry.h"

#include "document/KtCmdTimer.h"
#include "document/KtImportPDF.h"
#include "testsupport/PdfFixtures.h"

#include "platform/FakeProgramRunner.h"

#include <QDir>
#include <QImageReader>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Platform::FakeProgramRunner;
using Platform::ProgramRun;

namespace {

QList<int> stepsOf(const QSignalSpy& spy)
{
    QList<int> steps;
    for (const QList<QVariant>& arguments : spy)
        steps << arguments.first().toInt();
    return steps;
}

QStringList picturesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.ppm")}, QDir::Files, QDir::Name);
}

// A run that ended well and wrote nothing.
ProgramRun finished()
{
    return FakeProgramRunner::ended(ProgramRun::Outcome::Finished, QString(), 0);
}

// What pdfinfo says of a file of that many pages of that size in points.
ProgramRun infoRun(int pages, const QSizeF& points = QSizeF(842, 595))
{
    ProgramRun run = finished();
    run.output = "Producer:       test\nPages:          " + QByteArray::number(pages) + "\n";
    for (int page = 1; page <= pages; ++page) {
        run.output += QStringLiteral("Page %1 size: %2 x %3 pts\nPage %1 rot:  0\n")
                          .arg(page, 4).arg(points.width()).arg(points.height()).toLatin1();
    }
    return run;
}

} // namespace

class TestImportPDF : public QObject
{
    Q_OBJECT

private slots:
    void tickerRunsTheStepsAndStops();
    void tickerStopsAtQuit();
    void oneEndForEveryOutcome_data();
    void oneEndForEveryOutcome();
    void argumentsAreAbsoluteAndWhole();
    void pictureSizes_data();
    void pictureSizes();
    void notEnoughSpace();
    void realConverter_data();
    void realConverter();
    void hugePage();
};

void TestImportPDF::tickerRunsTheStepsAndStops()
{
    KtCmdTimer ticker;
    QSignalSpy steps(&ticker, &KtCmdTimer::changeStep);
    ticker.start();
    QVERIFY(ticker.wait(10000));
    QList<int> expected;
    for (int step = 2; step <= 29; ++step)
        expected << step;
    QCOMPARE(stepsOf(steps), expected);
}

void TestImportPDF::tickerStopsAtQuit()
{
    KtCmdTimer ticker;
    QSignalSpy steps(&ticker, &KtCmdTimer::changeStep);
    // Counted apart: the spy is read only once the ticker's thread has ended.
    QAtomicInt ticks = 0;
    QObject::connect(&ticker, &KtCmdTimer::changeStep, &ticker, [&ticks] { ++ticks; }, Qt::DirectConnection);
    ticker.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.loadAcquire() >= 1, 10000);
    ticker.quit();
    QVERIFY(ticker.wait(10000));
    const int atQuit = steps.size();
    QVERIFY2(atQuit >= 1 && atQuit < 28, qPrintable(QString::number(atQuit)));
    // Its thread, the only one that ticks, has ended.
    QVERIFY(ticker.isFinished());
    QCOMPARE(steps.size(), atQuit);
    QCOMPARE(stepsOf(steps).first(), 2);
}

void TestImportPDF::oneEndForEveryOutcome_data()
{
    QTest::addColumn<QString>("program");  // the one that ends as outcome says; the other does well
    QTest::addColumn<int>("outcome");      // ProgramRun::Outcome; -1: waits for the cancel flag
    QTest::addColumn<QString>("problem");  // a part of the sentence; "" for none
    QTest::addColumn<QString>("failed");   // a part of each page's reason; "" for no page left out
    QTest::addColumn<int>("calls");
    using O = ProgramRun::Outcome;
    QTest::newRow("done") << "pdftoppm" << int(O::Finished) << "" << "" << 4;
    QTest::newRow("reader missing") << "pdfinfo" << int(O::NotInstalled) << "pdfinfo is not installed" << "" << 1;
    QTest::newRow("reader past its limit") << "pdfinfo" << int(O::TimedOut) << "took longer than 30 seconds" << ""
                                           << 1;
    QTest::newRow("converter missing") << "pdftoppm" << int(O::NotInstalled) << "pdftoppm is not installed" << ""
                                       << 2;
    // A page the converter fails on is left out; the others are still tried.
    QTest::newRow("converter crashed") << "pdftoppm" << int(O::Crashed) << "" << "crashed" << 4;
    QTest::newRow("page past its limit") << "pdftoppm" << int(O::TimedOut) << ""
                                         << "took longer than 30 seconds" << 4;
    QTest::newRow("cancel") << "pdftoppm" << -1 << "was cancelled" << "" << 2;
}

void TestImportPDF::oneEndForEveryOutcome()
{
    QFETCH(QString, program);
    QFETCH(int, outcome);
    QFETCH(QString, problem);
    QFETCH(QString, failed);
    QFETCH(int, calls);
    FakeProgramRunner runner;
    runner.setBehaviour([=](const FakeProgramRunner::Call& call, const std::atomic_bool* cancel) {
        if (call.program != program || outcome == int(ProgramRun::Outcome::Finished))
            return call.program == QLatin1String("pdfinfo") ? infoRun(3) : finished();
        if (outcome >= 0)
            return FakeProgramRunner::ended(ProgramRun::Outcome(outcome), "fake");
        while (!cancel->load())
            QThread::msleep(5);
        return FakeProgramRunner::ended(ProgramRun::Outcome::Cancelled, "stopped");
    });
    QTemporaryDir dir;
    KtImportPDF importer(dir.filePath("lesson.pdf"), dir.path(), 3, 96);
    QSignalSpy ends(&importer, &KtImportPDF::processEnd);
    importer.start();
    if (outcome < 0) {
        // Cancelled while the converter runs, after the page sizes were read.
        QTRY_COMPARE_WITH_TIMEOUT(runner.calls().size(), 2, 10000);
        importer.cancel();
    }
    QVERIFY(importer.wait(10000));
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().first().toString(), dir.path());
    QCOMPARE(runner.calls().size(), calls);
    for (const FakeProgramRunner::Call& call : runner.calls())
        QCOMPARE(call.timeLimitMs, KtImportPDF::kTimeLimitPerPageMs);
    if (problem.isEmpty())
        QVERIFY2(importer.problem().isEmpty(), qPrintable(importer.problem()));
    else
        QVERIFY2(importer.problem().contains(problem), qPrintable(importer.problem()));
    QCOMPARE(importer.pageCount(), program == QLatin1String("pdfinfo") ? 0 : 3);
    const QList<KtImportPDF::FailedPage> left = importer.failedPages();
    QCOMPARE(left.size(), failed.isEmpty() ? 0 : 3);
    for (int i = 0; i < left.size(); ++i) {
        QCOMPARE(left[i].page, i + 1);
        QVERIFY2(left[i].reason.contains(failed), qPrintable(left[i].reason));
    }
}

void TestImportPDF::argumentsAreAbsoluteAndWhole()
{
    FakeProgramRunner runner;
    // Five by three inches: 720 x 432 pixels at 144 dpi.
    runner.setBehaviour([](const FakeProgramRunner::Call& call, const std::atomic_bool*) {
        return call.program == QLatin1String("pdfinfo") ? infoRun(20, QSizeF(360, 216)) : finished();
    });
    const QString relative = QStringLiteral("-r \"Unit 3\" fractions.pdf");
    KtImportPDF importer(relative, QStringLiteral("/tmp/tempPdf"), 12, 144);
    importer.start();
    QVERIFY(importer.wait(10000));
    const QList<FakeProgramRunner::Call> calls = runner.calls();
    QCOMPARE(calls.size(), 13);
    const QString pdf = QDir::current().absoluteFilePath(relative);
    QCOMPARE(calls.first().program, QStringLiteral("pdfinfo"));
    QCOMPARE(calls.first().arguments, (QStringList{"-f", "1", "-l", "12", pdf}));
    QCOMPARE(calls.at(12).program, QStringLiteral("pdftoppm"));
    QCOMPARE(calls.at(12).arguments, (QStringList{"-f", "12", "-l", "12", "-scale-to-x", "720", "-scale-to-y", "432",
                                                  "-singlefile", pdf, "/tmp/tempPdf/temp-012"}));
    QCOMPARE(importer.pageCount(), 20);
}

void TestImportPDF::pictureSizes_data()
{
    QTest::addColumn<QSizeF>("points");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("pixels");
    const QSize screen(1920, 1080);
    QTest::newRow("A4 landscape at 96 dpi") << QSizeF(842, 595) << 96 << QSize(1123, 794);
    QTest::newRow("letter at 144 dpi, taller than the screen") << QSizeF(612, 792) << 144 << QSize(834, 1080);
    // 200 inches square would be 19,200 pixels a side at 96 dpi, over a gigabyte of picture.
    QTest::newRow("14400 pt square") << QSizeF(14400, 14400) << 96 << QSize(1080, 1080);
    QTest::newRow("a wide strip") << QSizeF(14400, 10) << 96 << QSize(1920, 1);
    QTest::newRow("a speck") << QSizeF(0.1, 0.1) << 96 << QSize(1, 1);
}

void TestImportPDF::pictureSizes()
{
    QFETCH(QSizeF, points);
    QFETCH(int, dpi);
    QFETCH(QSize, pixels);
    QCOMPARE(KtImportPDF::pictureSize(points, dpi, QSize(1920, 1080)), pixels);
}

void TestImportPDF::notEnoughSpace()
{
    // No disk keeps a petabyte free: every page is left out before the converter runs.
    FakeProgramRunner runner;
    runner.setBehaviour([](const FakeProgramRunner::Call& call, const std::atomic_bool*) {
        return call.program == QLatin1String("pdfinfo") ? infoRun(2) : finished();
    });
    QTemporaryDir dir;
    KtImportPDF importer(dir.filePath("lesson.pdf"), dir.path(), 2, 96);
    importer.setStoreFolder(dir.path(), qint64(1) << 50);
    importer.start();
    QVERIFY(importer.wait(10000));
    QCOMPARE(runner.calls().size(), 1);
    QVERIFY(importer.problem().isEmpty());
    QCOMPARE(importer.failedPages().size(), 2);
    QVERIFY(importer.failedPages().at(1).reason.contains("not enough free disk space"));
}

void TestImportPDF::realConverter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pages");        // 0: a file that is no PDF
    QTest::addColumn<int>("allowed");      // the pages asked for
    QTest::addColumn<int>("pictures");
    QTest::newRow("blanks, quotes and a leading dash") << "-f 9 \"Unit 3\" it's.pdf" << 4 << 10 << 4;
    QTest::newRow("only the pages asked for") << "long.pdf" << 6 << 3 << 3;
    QTest::newRow("no PDF") << "notes.pdf" << 0 << 5 << 0;
}

void TestImportPDF::realConverter()
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QFETCH(QString, name);
    QFETCH(int, pages);
    QFETCH(int, allowed);
    QFETCH(int, pictures);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(name);
    if (pages > 0) {
        QVERIFY(writeTestPdf(pdf, pages));
    } else {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("These are my notes, not a PDF.\n");
    }
    QVERIFY(QDir(dir.path()).mkdir("out"));
    // Started from the file's folder by its bare name: only the absolute path keeps the dash
    // from reading as an option.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    KtImportPDF importer(name, dir.filePath("out"), allowed, 24);
    QSignalSpy ends(&importer, &KtImportPDF::processEnd);
    importer.start();
    const bool ended = importer.wait(60000);
    QDir::setCurrent(before);
    QVERIFY(ended);
    QCOMPARE(ends.size(), 1);
    QVERIFY(importer.problem().isEmpty());
    QCOMPARE(picturesIn(dir.filePath("out")).size(), pictures);
    QCOMPARE(importer.pageCount(), pages);
    QVERIFY(importer.failedPages().isEmpty());
    if (pictures > 0)
        QCOMPARE(picturesIn(dir.filePath("out")).first(), QStringLiteral("temp-001.ppm"));
}

void TestImportPDF::hugePage()
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdftoppm and pdfinfo (poppler-utils) are not installed");
    // The largest page a PDF may have, 200 inches square: rendered at 96 dpi it would be a picture
    // of 19,200 pixels a side. It becomes one no larger than the screen.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("poster.pdf");
    QVERIFY(writeTestPdf(pdf, 1, QSize(14400, 14400)));
    QVERIFY(QDir(dir.path()).mkdir("out"));
    KtImportPDF importer(pdf, dir.filePath("out"), 1, 96, QSize(1024, 768));
    importer.setStoreFolder(dir.path());
    importer.start();
    QVERIFY(importer.wait(60000));
    QVERIFY(importer.problem().isEmpty());
    QVERIFY(importer.failedPages().isEmpty());
    const QStringList pictures = picturesIn(dir.filePath("out"));
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(QImageReader(dir.filePath("out/" + pictures.first())).size(), QSize(768, 768));
}

KT_TEST(TestImportPDF)
#include "TestImportPDF.moc"
