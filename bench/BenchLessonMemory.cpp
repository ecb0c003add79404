// The board program's memory with a long lesson open, on the main window at 1920 x 1080 (run under
// Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" bench_lesson_memory [use seconds]). The 99-page
// lesson of bench_document is packed by a run of its own and opened by the Open command; each
// figure is the resident memory (VmRSS, as `ps -o rss=` reads it) once the program has been quiet
// for a second: rss_after_open_mib after the open, rss_after_visit_mib after every page was shown
// once in the page panel, rss_after_use_mib after some minutes (120 s unless given) of handwriting
// on the pages shown and switching pages. The last line is the memory after the visit over 300 MiB.

#include "BenchHandwriting.h"
#include "BenchLesson.h"
#include "BenchPageShow.h"
#include "BenchSupport.h"

#include "core/Startup.h"
#include "testsupport/MainWindowFixtures.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kLimitMiB = 300;
constexpr int kDefaultUseSeconds = 120;
constexpr int kIdleLimitMs = 600000;
// Strokes written on a page before the next switch while the lesson is in use.
constexpr int kStrokesPerVisit = 20;
constexpr char kPackArgument[] = "--pack-lesson-into";

// The resident memory once the program is quiet; stops the benchmark when it never is.
double quietMegabytes(const QString& after)
{
    QElapsedTimer clock;
    clock.start();
    if (Bench::secondsUntilIdle(clock, kIdleLimitMs) < 0) {
        Bench::out() << "# the board did not become idle after " << after << Qt::endl;
        std::exit(1);
    }
    const double megabytes = Bench::residentMegabytes();
    // On the error output, so that a long run shows where it is.
    std::fprintf(stderr, "# %.1f MiB after %s\n", megabytes, qPrintable(after));
    return megabytes;
}

} // namespace

int main(int argc, char** argv)
{
    // As the board program starts: without the OpenGL driver, which it never draws with.
    Startup::leaveOpenGlUnloaded();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    // The lesson is written by a run of its own: what writing it costs in memory is not the
    // board's with the lesson open.
    if (argc == 3 && QLatin1String(argv[1]) == QLatin1String(kPackArgument))
        return Bench::packLesson(QString::fromLocal8Bit(argv[2])).isEmpty() ? 1 : 0;
    const int useSeconds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : kDefaultUseSeconds;
    QTemporaryDir root;
    const QString package = root.filePath(QStringLiteral("Lesson.KTF"));
    if (QProcess::execute(QCoreApplication::applicationFilePath(), {QLatin1String(kPackArgument), root.path()}) != 0
        || !QFileInfo::exists(package)) {
        Bench::out() << "# the lesson could not be packed" << Qt::endl;
        return 1;
    }

    double afterOpen = 0;
    double afterVisit = 0;
    double afterUse = 0;
    int pages = 0;
    int switches = 0;
    int strokes = 0;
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
        world.window->onOpenFile();
        Bench::waitOrStop([&] { return navigator->pageCount() >= Bench::kLessonPages; }, kIdleLimitMs,
                          QStringLiteral("the page list's filling"));
        pages = navigator->pageCount();
        afterOpen = quietMegabytes(QStringLiteral("the open"));

        for (int p = 0; p < pages; ++p) {
            Bench::pageShowMs(navigator, board, p);
            QApplication::processEvents();
        }
        afterVisit = quietMegabytes(QStringLiteral("the visit"));

        QRandomGenerator random(4711);
        QElapsedTimer use;
        use.start();
        while (use.elapsed() < useSeconds * 1000) {
            Bench::pageShowMs(navigator, board, int(random.bounded(pages)));
            ++switches;
            Slide* shown = board->currentSlide();
            const QSize area = shown->sceneRect().size().toSize();
            for (int i = 0; i < kStrokesPerVisit; ++i) {
                shown->add(benchHandwriting(random, area), false);
                ++strokes;
                QApplication::processEvents();
            }
        }
        afterUse = quietMegabytes(QStringLiteral("the use"));
        for (const QString& text : boxes.texts)
            Bench::out() << "# asked: " << text << Qt::endl;
        world.files.flush();
    }

    Bench::print("pages", pages, 0);
    Bench::print("rss_after_open_mib", afterOpen, 1);
    Bench::print("rss_after_visit_mib", afterVisit, 1);
    Bench::print("use_seconds", useSeconds, 0);
    Bench::print("use_page_switches", switches, 0);
    Bench::print("use_strokes", strokes, 0);
    Bench::print("rss_after_use_mib", afterUse, 1);
    Bench::print("ratio", afterVisit / kLimitMiB, 3);
    return 0;
}
