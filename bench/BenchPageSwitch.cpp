// Switching pages in the page panel, timed on the main window's board at 1920 x 1080 (offscreen):
// from the choice of a page in the panel to the first complete paint of the new page, for a page
// of 5,000 ink elements and for an empty page, 50 switches each way. Percentiles in milliseconds;
// the last line is the dense page's p99 over two frames at 60 Hz (33.3 ms): at most 1 when a dense
// page shows within two frames.

#include "BenchHandwriting.h"
#include "BenchPageShow.h"
#include "BenchSupport.h"

#include "testsupport/MainWindowFixtures.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <vector>

namespace {

constexpr int kInkElements = 5000;
constexpr int kSwitches = 50;
constexpr double kTwoFramesMs = 1000.0 / 60.0 * 2;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    std::vector<double> dense;
    std::vector<double> empty;
    {
        RecordingTools tools;
        MainWindowWorld world;
        world.start();
        world.showAt(QRect(0, 0, 1920, 1080));
        KtPageNavigationWidget* navigator = world.window->getPageNavigationWidget();
        Board* board = world.window->getBoard();
        // Page 1 dense, page 2 empty.
        Slide* densePage = board->currentSlide();
        QRandomGenerator random(7);
        const QSize area = densePage->sceneRect().size().toSize();
        for (int i = 0; i < kInkElements; ++i)
            densePage->add(benchHandwriting(random, area), true);
        navigator->addPage(TYPE_PAGE::WHITE_PAGE);
        QApplication::processEvents();
        // One round first, so that both pages have been shown once.
        Bench::pageShowMs(navigator, board, 0);
        Bench::pageShowMs(navigator, board, 1);
        for (int run = 0; run < kSwitches; ++run) {
            dense.push_back(Bench::pageShowMs(navigator, board, 0));
            QApplication::processEvents();
            empty.push_back(Bench::pageShowMs(navigator, board, 1));
            QApplication::processEvents();
        }
        world.files.flush();
    }
    Bench::print(QStringLiteral("dense_page_p50_ms"), Bench::percentile(dense, 0.5));
    Bench::print(QStringLiteral("dense_page_p99_ms"), Bench::percentile(dense, 0.99));
    Bench::print(QStringLiteral("empty_page_p50_ms"), Bench::percentile(empty, 0.5));
    Bench::print(QStringLiteral("empty_page_p99_ms"), Bench::percentile(empty, 0.99));
    Bench::print(QStringLiteral("ratio"), Bench::percentile(dense, 0.99) / kTwoFramesMs, 3);
    return 0;
}
