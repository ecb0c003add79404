// The PDF import's two threads: the ticker's steps, and the converter run, which ends with exactly
// one processEnd however it goes (done, converter missing, crashed, refusing the file, cancelled,
// past its time limit) and says why when nothing is to be imported.

#include "KtTestRegistry.h"

#include "document/KtCmdTimer.h"
#include "document/KtImportPDF.h"
#include "testsupport/PdfFixtures.h"

#include "platform/FakeProgramRunner.h"

#include <QDir>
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
    void realConverter_data();
    void realConverter();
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
    QTest::addColumn<int>("outcome");     // ProgramRun::Outcome; -1: waits for the cancel flag
    QTest::addColumn<QString>("problem"); // a part of the sentence; "" for none
    QTest::newRow("done") << int(ProgramRun::Outcome::Finished) << "";
    QTest::newRow("converter missing") << int(ProgramRun::Outcome::NotInstalled) << "pdftoppm is not installed";
    QTest::newRow("converter crashed") << int(ProgramRun::Outcome::Crashed) << "crashed";
    QTest::newRow("time limit") << int(ProgramRun::Outcome::TimedOut) << "took longer than 90 seconds";
    QTest::newRow("cancel") << -1 << "was cancelled";
}

void TestImportPDF::oneEndForEveryOutcome()
{
    QFETCH(int, outcome);
    QFETCH(QString, problem);
    FakeProgramRunner runner;
    runner.setBehaviour([outcome](const FakeProgramRunner::Call&, const std::atomic_bool* cancel) {
        if (outcome >= 0)
            return FakeProgramRunner::ended(ProgramRun::Outcome(outcome), "fake", outcome == 0 ? 0 : -1);
        while (!cancel->load())
            QThread::msleep(5);
        return FakeProgramRunner::ended(ProgramRun::Outcome::Cancelled, "stopped");
    });
    QTemporaryDir dir;
    KtImportPDF importer(dir.filePath("lesson.pdf"), dir.path(), 3, 96);
    QSignalSpy ends(&importer, &KtImportPDF::processEnd);
    importer.start();
    if (outcome < 0) {
        // Cancelled while the converter runs.
        QTRY_COMPARE_WITH_TIMEOUT(runner.calls().size(), 1, 10000);
        importer.cancel();
    }
    QVERIFY(importer.wait(10000));
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().first().toString(), dir.path());
    QCOMPARE(runner.calls().size(), 1);
    QCOMPARE(runner.calls().first().timeLimitMs, 3 * KtImportPDF::kTimeLimitPerPageMs);
    if (problem.isEmpty())
        QVERIFY(importer.problem().isEmpty());
    else
        QVERIFY2(importer.problem().contains(problem), qPrintable(importer.problem()));
}

void TestImportPDF::argumentsAreAbsoluteAndWhole()
{
    FakeProgramRunner runner;
    const QString relative = QStringLiteral("-r \"Unit 3\" fractions.pdf");
    KtImportPDF importer(relative, QStringLiteral("/tmp/tempPdf"), 12, 144);
    importer.start();
    QVERIFY(importer.wait(10000));
    QCOMPARE(runner.calls().size(), 1);
    QCOMPARE(runner.calls().first().program, QStringLiteral("pdftoppm"));
    QCOMPARE(runner.calls().first().arguments,
             (QStringList{"-r", "144", "-f", "1", "-l", "12", QDir::current().absoluteFilePath(relative),
                          "/tmp/tempPdf/temp"}));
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
}

KT_TEST(TestImportPDF)
#include "TestImportPDF.moc"
