// The pixel eraser on the main window's board, timed on a page that holds 5,000 ink elements (a
// whole lesson written on one page, as in bench_ink) and on an empty page:
// - eraser move: one move of a 30-pixel eraser across the page, from the event to the strokes it
//   met being cut (or taken off) on the page, over a zigzag of 600 moves; after each move the
//   board paints, as between two moves of a pointer (paint after move);
// - release to records: from the release to the records of every cut stroke queued for the
//   working folder (the erasered announcement, the slide service and the file service).
// The last line is the full page's eraser-move 99th percentile over a frame (16.7 ms).

#include "BenchHandwriting.h"
#include "BenchSupport.h"

#include "testsupport/SlideServiceFixtures.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int kPageElements = 5000;
constexpr int kSweepMoves = 600;
const QSize kScreen(1600, 900);

// The main window's board with its slide and file services, in the pixel eraser, and the page
// filled with `elements` ink elements.
struct EraserPage
{
    explicit EraserPage(int elements)
    {
        QWidget* window = world.window.get();
        window->resize(kScreen);
        Board* board = world.board();
        board->setGeometry(QRect(QPoint(), kScreen));
        world.page->setSceneRect(QRectF(QPointF(), kScreen));
        board->boardState()->setPointEraserSize(QSizeF(30, 30));
        board->setMode(Q_CANVAS_ENUM::Mode_PixelEraser);
        QRandomGenerator random(13);
        QList<IElement*> writing;
        for (int i = 0; i < elements; ++i) {
            InkElement* ink = benchHandwriting(random, kScreen);
            ink->setZValue(i + 1);
            writing.append(ink);
        }
        // Already on the page before the lesson goes on: no file requests for them.
        world.page->add(writing, true);
        QObject::connect(world.files.get(), &FileService::signal_addMultipleElements, window,
                         [this](QString, QStringList records) { queuedRecords += records.size(); });
        window->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // Milliseconds that the board's viewport takes for one mouse event.
    double send(QEvent::Type type, const QPoint& at)
    {
        QWidget* viewport = world.board()->viewport();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(viewport, &event);
        return timer.nsecsElapsed() / 1e6;
    }
    // Milliseconds of the repaint that the loop makes next: the page hands its changed area to
    // the view (a queued call), which then repaints it. A pointer's moves come with a frame
    // between them; without it the view would gather the changed areas of all 600 moves.
    double paint()
    {
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendPostedEvents(world.page, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(world.window.get(), QEvent::UpdateRequest);
        return timer.nsecsElapsed() / 1e6;
    }

    SlideWorld world{true};
    int queuedRecords = 0;
};

// One stroke of the eraser over the whole page; returns the moves' 99th percentile.
double eraserStroke(const QString& name, int elements)
{
    EraserPage page(elements);
    std::vector<double> moves;
    std::vector<double> paints;
    page.send(QEvent::MouseButtonPress, QPoint(10, 10));
    for (int i = 1; i <= kSweepMoves; ++i) {
        const int x = 10 + (i * 37) % (kScreen.width() - 20);
        const int y = 10 + i * (kScreen.height() - 20) / kSweepMoves;
        moves.push_back(page.send(QEvent::MouseMove, QPoint(x, y)));
        paints.push_back(page.paint());
    }
    const int elementsBefore = page.world.page->elements().size();
    QElapsedTimer clock;
    clock.start();
    page.send(QEvent::MouseButtonRelease, QPoint(10, kScreen.height() - 10));
    // A page that the eraser cut announces its records; an empty one has none to wait for.
    while (elements > 0 && page.queuedRecords == 0 && clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    const double release = clock.nsecsElapsed() / 1e6;
    const double p99 = Bench::percentile(moves, 0.99);
    Bench::print(name + "_eraser_move_p50_ms", Bench::percentile(moves, 0.5), 3);
    Bench::print(name + "_eraser_move_p99_ms", p99, 3);
    Bench::print(name + "_paint_after_move_p50_ms", Bench::percentile(paints, 0.5), 3);
    Bench::print(name + "_paint_after_move_p99_ms", Bench::percentile(paints, 0.99), 3);
    Bench::print(name + "_release_to_records_ms", release, 3);
    Bench::print(name + "_records_queued", page.queuedRecords, 0);
    Bench::print(name + "_elements_left", elementsBefore, 0);
    return p99;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    // Data, settings and the working folder in a folder of their own.
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    const double dense = eraserStroke(QStringLiteral("full_page"), kPageElements);
    eraserStroke(QStringLiteral("empty_page"), 0);
    Bench::print(QStringLiteral("ratio"), dense / Bench::kFrameMs, 3);
    return 0;
}
