// The tables tool's table window at its largest, 60 x 60 cells, offscreen at 1920 x 1080: building
// the window (every cell's item, the grid's sizes, the window fitted around it), one row inserted
// above the current cell (the merge records re-read, the window fitted again), and the whole
// block merged into one; each alone and with the paint that follows it (the window is some
// 6000 x 1900 pixels, all of it painted after a build or a resize). Each step runs on a fresh
// window; medians of several runs, after earlier windows have left their memory behind. Two lines
// come first, as the program meets them: the first paint of the process's first window (one run)
// and rows inserted one after another in that window. Two more lines split the paint from what
// the platform adds: a full repaint of a shown window, into the buffer it already has, and the
// first writing of a
// fresh buffer of the window's size, which every first show and every resize of the window pays
// before anything is drawn (the window's buffer is made anew for each size; a table window keeps
// blocks of its size in the heap, so this mostly shows pages reused rather than faulted in). The
// build is timed alone and with its first paint; the last line is the largest of the build, the
// insert and the merge, each with its paint, over a 16.7 ms frame (the teacher sees none of them
// before the paint), and of the first window's first paint over the tenth of a second in which a
// window that opens seems to open at once (what a teacher meets when the tool first opens).

#include "BenchSupport.h"
#include "KtStrechTableWidget.h"
#include "KtTableLink.h"
#include "KtTables.h"
#include "ToolScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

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

struct Timing
{
    double step = 0;       // the operation alone
    double withPaint = 0;  // the operation and the repaint it causes
};

// The medians of `step` run on a fresh, shown window each time.
Timing medianOn(const std::function<void(KtTables&)>& step)
{
    std::vector<double> steps;
    std::vector<double> painted;
    for (int i = 0; i < kRuns; ++i) {
        KtTables window(kSide, kSide, benchOptions());
        window.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        step(window);
        steps.push_back(timer.nsecsElapsed() / 1e6);
        QApplication::processEvents();
        painted.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {Bench::percentile(steps, 0.5), Bench::percentile(painted, 0.5)};
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));

    // First, as the program meets it: the process's first window, a teacher adding rows one after
    // another in it. Each insert grows the window again while the buffer of the size before is
    // still held, and no earlier window has left memory behind.
    std::vector<double> successive;
    double firstOfProcess = 0;
    {
        KtTables window(kSide, kSide, benchOptions());
        firstOfProcess = elapsedMs([&] {
            window.show();
            QApplication::processEvents();
        });
        window.table()->setCurrentCell(kSide / 2, kSide / 2);
        for (int i = 0; i < kRuns; ++i)
            successive.push_back(elapsedMs([&] {
                window.table()->on_insertRowTop_slot();
                QApplication::processEvents();
            }));
    }

    std::vector<double> builds;
    for (int i = 0; i < kRuns; ++i) {
        std::unique_ptr<KtTables> window;
        builds.push_back(elapsedMs([&] { window = std::make_unique<KtTables>(kSide, kSide, benchOptions()); }));
    }
    const double made = Bench::percentile(builds, 0.5);
    std::vector<double> shown;
    for (int i = 0; i < kRuns; ++i) {
        std::unique_ptr<KtTables> window;
        shown.push_back(elapsedMs([&] {
            window = std::make_unique<KtTables>(kSide, kSide, benchOptions());
            window->show();
            QApplication::processEvents();
        }));
    }
    const double firstShown = Bench::percentile(shown, 0.5);
    const Timing insert = medianOn([](KtTables& window) {
        window.table()->setCurrentCell(kSide / 2, kSide / 2);
        window.table()->on_insertRowTop_slot();
    });
    const Timing repaint = medianOn([](KtTables& window) {
        window.update();
        for (QWidget* child : window.findChildren<QWidget*>())
            child->update();
    });
    std::vector<double> fresh;
    {
        KtTables window(kSide, kSide, benchOptions());
        for (int i = 0; i < kRuns; ++i)
            fresh.push_back(elapsedMs([&] { QImage(window.size(), QImage::Format_ARGB32_Premultiplied).fill(0); }));
    }
    const Timing merge = medianOn([](KtTables& window) {
        window.table()->setRangeSelected(QTableWidgetSelectionRange(0, 0, kSide - 1, kSide - 1), true);
        window.table()->mergeCells();
    });

    Bench::print(QStringLiteral("build_60x60_window_p50_ms"), made, 3);
    Bench::print(QStringLiteral("build_and_first_paint_p50_ms"), firstShown, 3);
    Bench::print(QStringLiteral("insert_row_p50_ms"), insert.step, 3);
    Bench::print(QStringLiteral("insert_row_and_repaint_p50_ms"), insert.withPaint, 3);
    Bench::print(QStringLiteral("first_paint_of_first_window_in_process_ms"), firstOfProcess, 3);
    Bench::print(QStringLiteral("successive_inserts_in_one_window_and_repaint_p50_ms"), Bench::percentile(successive, 0.5), 3);
    Bench::print(QStringLiteral("full_repaint_of_shown_window_p50_ms"), repaint.withPaint, 3);
    Bench::print(QStringLiteral("fresh_window_buffer_first_write_p50_ms"), Bench::percentile(fresh, 0.5), 3);
    Bench::print(QStringLiteral("merge_whole_block_p50_ms"), merge.step, 3);
    Bench::print(QStringLiteral("merge_whole_block_and_repaint_p50_ms"), merge.withPaint, 3);
    Bench::print(QStringLiteral("ratio"),
                 std::max(std::max({firstShown, insert.withPaint, merge.withPaint}) / kFrameMs, firstOfProcess / Bench::kInstantMs), 3);
    return 0;
}
