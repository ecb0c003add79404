// Opening and importing on the main window at 1920 x 1080 (run under Xvfb: xvfb-run -a -s
// "-screen 0 1920x1080x24" bench_open). The 99-page lesson of bench_document is packed and opened
// by the Open command. Its clocks, all from the Open command: open_command_s until the command
// returns, first_page_paint_s until the board's first paint of the lesson's first page,
// all_pages_s until the page list holds every page, and open_until_idle_s until the whole program
// (every thread) has been quiet for a second, no page building or writing left: the time a teacher
// waits. Writing that is left then (a writer waiting on the disk uses no processor) is finished at
// once and its time, open_writes_left_ms, is added to the idle clock. open_cpu_s is the processor time of all the program's threads until the command returned
// (on a busy machine it varies less than open_command_s); open_ratio is open_until_idle_s over the
// 3 s an open may take. Then its first and last pages are shown in turn (first_page_ms,
// last_page_ms: medians, which should be alike, as every page is built alike). A 50-page PDF of
// text, shapes and a picture a page is imported into a new lesson (import_s), and pdftoppm alone
// renders it at 96 dpi into PPM (pdftoppm_s); pdf_first_page_s is the time from the import command
// until the page list holds the first page of the PDF (best of the runs). The last line is import
// over pdftoppm.

#include "BenchLesson.h"
#include "BenchPageShow.h"
#include "BenchSupport.h"

#include "core/Startup.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/PdfFixtures.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <functional>
#include <utility>

#include <vector>

namespace {

constexpr int kPdfPages = 50;
constexpr int kPageShows = 15;
constexpr int kRuns = 3;
constexpr double kOpenLimitSeconds = 3;

// The time of the board viewport's first paint that shows the page of that id.
class FirstPaint : public QObject
{
public:
    FirstPaint(Board* board, QString pageId, const QElapsedTimer& clock)
        : m_board(board)
        , m_pageId(std::move(pageId))
        , m_clock(clock)
    {
        board->viewport()->installEventFilter(this);
    }
    double seconds = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Slide* shown = m_board->currentSlide();
        if (seconds < 0 && event->type() == QEvent::Paint && shown && shown->getID() == m_pageId)
            seconds = m_clock.nsecsElapsed() / 1e9;
        return false;
    }

private:
    Board* m_board;
    QString m_pageId;
    const QElapsedTimer& m_clock;
};

} // namespace

int main(int argc, char** argv)
{
    // As the board program starts: without the OpenGL driver, which it never draws with.
    Startup::leaveOpenGlUnloaded();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTemporaryDir root;
    const QString package = Bench::packLesson(root.path());
    if (package.isEmpty()) {
        Bench::out() << "# the lesson could not be packed" << Qt::endl;
        return 1;
    }
    const QString pdf = root.filePath("Fractions.pdf");
    if (!writeTestPdf(pdf, kPdfPages))
        return 1;

    double openSeconds = 0;
    double openCpuSeconds = 0;
    double firstPaintSeconds = -1;
    double allPagesSeconds = 0;
    double idleSeconds = 0;
    double writesLeftMs = 0;
    std::vector<double> first;
    std::vector<double> last;
    int pages = 0;
    {
        RecordingTools tools;
        MainWindowWorld world;
        world.start();
        world.showAt(QRect(0, 0, 1920, 1080));
        QList<int> oks;
        for (int i = 0; i < 20; ++i)
            oks << QMessageBox::Ok;
        MessageBoxAnswers boxes(oks);
        world.window->openPath = package;
        KtPageNavigationWidget* navigator = world.window->getPageNavigationWidget();
        Board* board = world.window->getBoard();
        QElapsedTimer clock;
        clock.start();
        const FirstPaint firstPaint(board, Bench::lessonPageId(0), clock);
        const std::clock_t cpuStart = std::clock();
        world.window->onOpenFile();
        openSeconds = clock.nsecsElapsed() / 1e9;
        openCpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        // The pages after the first may still be coming.
        if (!QTest::qWaitFor([&] { return navigator->pageCount() >= Bench::kLessonPages; }, 600000))
            Bench::out() << "# the page list did not fill" << Qt::endl;
        allPagesSeconds = clock.nsecsElapsed() / 1e9;
        idleSeconds = Bench::secondsUntilIdle(clock, 600000);
        if (idleSeconds < 0)
            Bench::out() << "# the board did not become idle" << Qt::endl;
        QElapsedTimer writes;
        writes.start();
        world.files.flush();
        writesLeftMs = writes.nsecsElapsed() / 1e6;
        if (idleSeconds >= 0)
            idleSeconds += writesLeftMs / 1000;
        firstPaintSeconds = firstPaint.seconds;
        pages = navigator->pageCount();
        QApplication::processEvents();
        // Each page once, so that both have been shown before they are timed.
        Bench::pageShowMs(navigator, board, 0);
        Bench::pageShowMs(navigator, board, pages - 1);
        for (int i = 0; i < kPageShows; ++i) {
            first.push_back(Bench::pageShowMs(navigator, board, 0));
            QApplication::processEvents();
            last.push_back(Bench::pageShowMs(navigator, board, pages - 1));
            QApplication::processEvents();
        }
        for (const QString& text : boxes.texts)
            Bench::out() << "# asked: " << text << Qt::endl;
        world.files.flush();
    }

    int imported = 0;
    double pdfFirstPageSeconds = -1;
    const double importSeconds = Bench::bestOf(kRuns, [&] {
        RecordingTools tools;
        MainWindowWorld world;
        world.start();
        world.showAt(QRect(0, 0, 1920, 1080));
        world.window->importPath = pdf;
        QElapsedTimer clock;
        clock.start();
        KtPageNavigationWidget* navigator = world.window->getPageNavigationWidget();
        const int before = navigator->pageCount();
        double firstPage = -1;
        world.window->onImportPDF();
        Bench::waitOrStop(
            [&] {
                if (firstPage < 0 && navigator->pageCount() > before)
                    firstPage = clock.nsecsElapsed() / 1e9;
                return !world.window->isPdfImportRunning();
            },
            600000, QStringLiteral("the PDF import's end"));
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (firstPage < 0 && navigator->pageCount() > before)
            firstPage = seconds;
        if (firstPage >= 0 && (pdfFirstPageSeconds < 0 || firstPage < pdfFirstPageSeconds))
            pdfFirstPageSeconds = firstPage;
        imported = world.window->getPageNavigationWidget()->pageCount() - 1;
        world.files.flush();
        return seconds;
    });

    const QString rendered = root.filePath("ppm");
    QDir().mkpath(rendered);
    const double pdftoppmSeconds = Bench::bestOf(kRuns, [&] {
        QElapsedTimer clock;
        clock.start();
        QProcess converter;
        converter.start("pdftoppm", {"-r", "96", pdf, rendered + "/temp"});
        if (!converter.waitForFinished(-1) || converter.exitCode() != 0)
            Bench::out() << "# pdftoppm failed: " << converter.errorString() << Qt::endl;
        return clock.nsecsElapsed() / 1e9;
    });

    Bench::print("pages", pages, 0);
    Bench::print("open_command_s", openSeconds, 3);
    Bench::print("open_cpu_s", openCpuSeconds, 3);
    Bench::print("first_page_paint_s", firstPaintSeconds, 3);
    Bench::print("all_pages_s", allPagesSeconds, 3);
    Bench::print("open_writes_left_ms", writesLeftMs);
    Bench::print("open_until_idle_s", idleSeconds, 3);
    Bench::print("open_ratio", idleSeconds / kOpenLimitSeconds, 3);
    Bench::print("first_page_ms", Bench::percentile(first, 0.5));
    Bench::print("last_page_ms", Bench::percentile(last, 0.5));
    Bench::print("pdf_pages_imported", imported, 0);
    Bench::print("import_s", importSeconds, 3);
    Bench::print("pdf_first_page_s", pdfFirstPageSeconds, 3);
    Bench::print("pdftoppm_s", pdftoppmSeconds, 3);
    Bench::print("ratio", pdftoppmSeconds > 0 ? importSeconds / pdftoppmSeconds : 0, 3);
    return 0;
}
