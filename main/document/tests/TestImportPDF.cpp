// The PDF import's two threads: the ticker's steps, and the converter run, which ends with exactly
// one processEnd however it goes (done, reader or converter missing, cancelled, past a limit) and
// says why when nothing is to be imported, or which pages were left out; the page ranges its
// converters render side by side, and a range cut short rendered again page by page; and the
// size a page becomes, never larger than the screen.

#include "KtTestRegistry.h"

#include "document/KtCmdTimer.h"
#include "document/KtImportPDF.h"
#include "document/KtPdfPageRanges.h"
#include "testsupport/PdfFixtures.h"

#include "platform/FakeProgramRunner.h"

#include <QDir>
#include <QImageReader>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>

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

// The first and last page a converter call renders.
QPair<int, int> pagesOf(const FakeProgramRunner::Call& call)
{
    const QStringList& a = call.arguments;
    return {a.value(a.indexOf("-f") + 1).toInt(), a.value(a.indexOf("-l") + 1).toInt()};
}

// Writes the converter's picture of page as a converter call names it.
void writePicture(const FakeProgramRunner::Call& call, int page, const QColor& colour)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(QStringLiteral("%1-%2.ppm").arg(call.arguments.last()).arg(page), "PPM");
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
    void rangePlans_data();
    void rangePlans();
    void firstPageAloneThenTheRest();
    void picturesCompleteAsTheirRangesGo();
    void rangeCutShortIsRenderedAgainPageByPage();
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
    QTest::newRow("done") << "pdftoppm" << int(O::Finished) << "" << "" << 2;
    QTest::newRow("reader missing") << "pdfinfo" << int(O::NotInstalled) << "pdfinfo is not installed" << "" << 1;
    QTest::newRow("reader past its limit") << "pdfinfo" << int(O::TimedOut) << "took longer than 30 seconds" << ""
                                           << 1;
    QTest::newRow("converter missing") << "pdftoppm" << int(O::NotInstalled) << "pdftoppm is not installed" << ""
                                       << 2;
    // A range the converter fails on is tried again page by page; a page that fails alone too is
    // left out, and the others are still tried.
    QTest::newRow("converter crashed") << "pdftoppm" << int(O::Crashed) << "" << "crashed" << 5;
    QTest::newRow("page past its limit") << "pdftoppm" << int(O::TimedOut) << ""
                                         << "took longer than 30 seconds" << 5;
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
    // One converter: one range of the three pages.
    importer.setConverterLimit(1);
    QSignalSpy ends(&importer, &KtImportPDF::processEnd);
    QSignalSpy counted(&importer, &KtImportPDF::pagesCounted);
    importer.start();
    if (outcome < 0) {
        // Cancelled while the converter runs, after the page sizes were read.
        QTRY_COMPARE_WITH_TIMEOUT(runner.calls().size(), 2, 10000);
        importer.cancel();
    }
    QVERIFY(importer.wait(10000));
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().first().toString(), dir.path());
    QCOMPARE(counted.size(), 1);
    QCOMPARE(runner.calls().size(), calls);
    for (const FakeProgramRunner::Call& call : runner.calls()) {
        // Each page its time: the reader's run one page's.
        const QPair<int, int> pages = call.program == QLatin1String("pdftoppm") ? pagesOf(call) : qMakePair(1, 1);
        QCOMPARE(call.timeLimitMs, KtImportPDF::kTimeLimitPerPageMs * (pages.second - pages.first + 1));
    }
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
    importer.setConverterLimit(4);
    importer.start();
    QVERIFY(importer.wait(10000));
    const QList<FakeProgramRunner::Call> calls = runner.calls();
    QCOMPARE(calls.size(), 6);
    const QString pdf = QDir::current().absoluteFilePath(relative);
    QCOMPARE(calls.first().program, QStringLiteral("pdfinfo"));
    QCOMPARE(calls.first().arguments, (QStringList{"-f", "1", "-l", "12", pdf}));
    // Page 1 alone, then the four converters side by side, in any order: three pages each, the
    // last two.
    QStringList converted;
    for (const FakeProgramRunner::Call& call : calls.mid(1)) {
        QCOMPARE(call.program, QStringLiteral("pdftoppm"));
        converted << call.arguments.join(QLatin1Char(' '));
    }
    QVERIFY(converted.contains(QStringList{"-f", "11", "-l", "12", "-scale-to-x", "720", "-scale-to-y", "432", pdf,
                                           "/tmp/tempPdf/temp"}
                                   .join(QLatin1Char(' '))));
    QCOMPARE(importer.pageCount(), 20);
}

void TestImportPDF::rangePlans_data()
{
    QTest::addColumn<QList<QSize>>("pixels");
    QTest::addColumn<int>("converters");
    QTest::addColumn<QString>("ranges");   // "first-last" each
    const QSize a4(1123, 794);
    const QSize letter(816, 1056);
    QList<QSize> fifty;
    for (int i = 0; i < 50; ++i)
        fifty << a4;
    // Page 1 alone, first: the converter of the page the teacher waits for ends soonest. Then
    // every converter takes a share of the rest.
    QTest::newRow("50 pages on 15 cores") << fifty << 15
                                          << "1-1 2-5 6-9 10-13 14-17 18-20 21-23 24-26 27-29 30-32 33-35 36-38 39-41 "
                                             "42-44 45-47 48-50";
    QTest::newRow("50 pages on 4 cores") << fifty << 4 << "1-1 2-14 15-26 27-38 39-50";
    QTest::newRow("more cores than pages") << QList<QSize>{a4, a4, a4} << 15 << "1-1 2-2 3-3";
    QTest::newRow("a size change cuts a range") << QList<QSize>{a4, a4, letter, letter, a4, a4} << 2 << "1-1 2-2 3-4 5-6";
    QTest::newRow("one converter") << QList<QSize>{a4, a4, a4} << 1 << "1-3";
    QTest::newRow("no pages") << QList<QSize>{} << 4 << "";
}

void TestImportPDF::rangePlans()
{
    QFETCH(QList<QSize>, pixels);
    QFETCH(int, converters);
    QFETCH(QString, ranges);
    QStringList planned;
    for (const KtPdfPageRanges::Range& range : KtPdfPageRanges::plan(pixels, converters)) {
        planned << QStringLiteral("%1-%2").arg(range.first).arg(range.last);
        QCOMPARE(range.pixels, pixels.at(range.first - 1));
    }
    QCOMPARE(planned.join(QLatin1Char(' ')), ranges);
}

void TestImportPDF::firstPageAloneThenTheRest()
{
    // Page 1's converter has the cores to itself: no other converter starts before it has ended,
    // and then every converter takes a range of the other pages.
    QTemporaryDir dir;
    std::atomic_bool firstEnded{false};
    std::atomic_int startedBeside{0};
    FakeProgramRunner runner;
    runner.setBehaviour([&](const FakeProgramRunner::Call& call, const std::atomic_bool*) {
        if (call.program == QLatin1String("pdfinfo"))
            return infoRun(9);
        const QPair<int, int> pages = pagesOf(call);
        if (pages.first == 1) {
            writePicture(call, 1, Qt::blue);
            firstEnded = true;
        } else if (!firstEnded) {
            ++startedBeside;
        }
        for (int page = std::max(2, pages.first); page <= pages.second; ++page)
            writePicture(call, page, Qt::green);
        return finished();
    });
    KtImportPDF importer(dir.filePath("lesson.pdf"), dir.path(), 9, 96);
    importer.setConverterLimit(4);
    importer.start();
    QVERIFY(importer.wait(10000));
    const QList<FakeProgramRunner::Call> calls = runner.calls();
    QCOMPARE(calls.size(), 6);
    QCOMPARE(pagesOf(calls.at(1)), qMakePair(1, 1));
    QCOMPARE(startedBeside.load(), 0);
    QStringList rest;
    for (const FakeProgramRunner::Call& call : calls.mid(2))
        rest << QStringLiteral("%1-%2").arg(pagesOf(call).first).arg(pagesOf(call).second);
    rest.sort();
    QCOMPARE(rest, (QStringList{"2-3", "4-5", "6-7", "8-9"}));
    QCOMPARE(picturesIn(dir.path()).size(), 9);
    QVERIFY(importer.problem().isEmpty());
}

void TestImportPDF::picturesCompleteAsTheirRangesGo()
{
    KtPdfPageRanges ranges;
    // Without ranges one converter writes every page in order.
    QVERIFY(ranges.complete(2, {2, 3}));
    QVERIFY(!ranges.complete(3, {2, 3}));
    const KtPdfPageRanges::Range first{1, 3, QSize()};
    const KtPdfPageRanges::Range second{4, 6, QSize()};
    ranges.begin(first);
    ranges.begin(second);
    // Page 4 of the second range is there while page 1 of the first is written: page 1 is not
    // complete yet, and neither is a range's last page before its converter ends.
    QVERIFY(!ranges.complete(1, {1, 4}));
    ranges.noteSeen(2);
    QVERIFY(ranges.complete(1, {1}));
    QVERIFY(!ranges.complete(3, {3, 4, 5}));
    // Page 3 is to be rendered again alone: the first range's end does not complete it.
    ranges.begin(KtPdfPageRanges::Range{3, 3, QSize()});
    ranges.end(first);
    QVERIFY(ranges.complete(2, {2}));
    QVERIFY(!ranges.complete(3, {3}));
    ranges.end(KtPdfPageRanges::Range{3, 3, QSize()});
    QVERIFY(ranges.complete(3, {3}));
}

void TestImportPDF::rangeCutShortIsRenderedAgainPageByPage()
{
    // The range's converter finishes pages 1 and 2, begins page 3 and crashes; page 3 (perhaps
    // cut short) and page 4 are rendered again alone, and nothing is left out.
    QTemporaryDir dir;
    FakeProgramRunner runner;
    runner.setBehaviour([](const FakeProgramRunner::Call& call, const std::atomic_bool*) {
        if (call.program == QLatin1String("pdfinfo"))
            return infoRun(4);
        const QPair<int, int> pages = pagesOf(call);
        if (pages.first == pages.second) {
            writePicture(call, pages.first, Qt::green);
            return finished();
        }
        writePicture(call, 1, Qt::blue);
        writePicture(call, 2, Qt::blue);
        writePicture(call, 3, Qt::red);
        return FakeProgramRunner::ended(ProgramRun::Outcome::Crashed, "fake");
    });
    KtImportPDF importer(dir.filePath("lesson.pdf"), dir.path(), 4, 96);
    importer.setConverterLimit(1);
    importer.start();
    QVERIFY(importer.wait(10000));
    QStringList called;
    for (const FakeProgramRunner::Call& call : runner.calls().mid(1))
        called << QStringLiteral("%1-%2").arg(pagesOf(call).first).arg(pagesOf(call).second);
    QCOMPARE(called, (QStringList{"1-4", "3-3", "4-4"}));
    QVERIFY(importer.problem().isEmpty());
    QVERIFY(importer.failedPages().isEmpty());
    QCOMPARE(picturesIn(dir.path()), (QStringList{"temp-1.ppm", "temp-2.ppm", "temp-3.ppm", "temp-4.ppm"}));
    QCOMPARE(QImage(dir.filePath("temp-3.ppm")).pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(QImage(dir.filePath("temp-1.ppm")).pixelColor(0, 0), QColor(Qt::blue));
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
        QCOMPARE(picturesIn(dir.filePath("out")).first(), QStringLiteral("temp-1.ppm"));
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
