// The tables tool's table window at its largest, 60 x 60 cells, offscreen at 1920 x 1080: building
// the window (every cell's item, the grid's sizes, the window fitted around it), one row inserted
// above the current cell (the merge records re-read, the window fitted again), and the whole
// block merged into one. Each step runs on a fresh window; medians of several runs. The last line
// is the slowest median over a 16.7 ms frame.

#include "BenchSupport.h"
#include "KtStrechTableWidget.h"
#include "KtTableLink.h"
#include "KtTables.h"
#include "ToolScreen.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 60;
constexpr int kRuns = 15;
constexpr double kFrameMs = 16.7;

TableWindowOptions benchOptions()
{
    TableWindowOptions options = toolTableWindowOptions();
    options.attachLink = nullptr;  // no board to link to
    options.afterClose = nullptr;
    return options;
}

double elapsedMs(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

// The median of `step` run on a fresh, shown window each time.
double medianOn(const std::function<void(KtTables&)>& step)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        KtTables window(kSide, kSide, benchOptions());
        window.show();
        QApplication::processEvents();
        times.push_back(elapsedMs([&] {
            step(window);
            QApplication::processEvents();
        }));
    }
    return Bench::percentile(times, 0.5);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));

    std::vector<double> builds;
    for (int i = 0; i < kRuns; ++i) {
        std::unique_ptr<KtTables> window;
        builds.push_back(elapsedMs([&] {
            window = std::make_unique<KtTables>(kSide, kSide, benchOptions());
            window->show();
            QApplication::processEvents();
        }));
    }
    const double build = Bench::percentile(builds, 0.5);
    const double insert = medianOn([](KtTables& window) {
        window.table()->setCurrentCell(kSide / 2, kSide / 2);
        window.table()->on_insertRowTop_slot();
    });
    const double merge = medianOn([](KtTables& window) {
        window.table()->setRangeSelected(QTableWidgetSelectionRange(0, 0, kSide - 1, kSide - 1), true);
        window.table()->mergeCells();
    });

    Bench::print(QStringLiteral("build_60x60_window_p50_ms"), build, 3);
    Bench::print(QStringLiteral("insert_row_p50_ms"), insert, 3);
    Bench::print(QStringLiteral("merge_whole_block_p50_ms"), merge, 3);
    Bench::print(QStringLiteral("ratio"), std::max({build, insert, merge}) / kFrameMs, 3);
    return 0;
}
