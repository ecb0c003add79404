// The pixel eraser on the main window's board at 1920 x 1080, timed on a page that holds 5,000 ink
// elements (a whole lesson written on one page, as in bench_ink) and on an empty page:
// - eraser step: one move of a 30-pixel eraser and the board's paint that shows it, as a teacher
//   sees a step of the eraser, over a zigzag of 600 moves across the page; the move alone (from
//   the event to the strokes it met being cut, or taken off, on the page) and the paint alone
//   are given apart too;
// - release to records: from the release to the records of every cut stroke queued for the
//   working folder (the erasered announcement, the slide service and the file service).
// The last line is the full page's eraser-step 99th percentile over a frame (16.7 ms).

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
const QSize kScreen(1920, 1080);

// The main window's board with its slide and file services, in the pixel eraser, and the page
// filled with `elements` ink elements, then written on with the pen (when it holds any).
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
        QRandomGenerator random(13);
        QList<IElement*> writing;
        for (int i = 0; i < elements; ++i) {
            InkElement* ink = benchHandwriting(random, kScreen);
            ink->setZValue(i + 1);
            writing.append(ink);
        }
        // Already on the page before the lesson goes on: no file requests for them.
        world.page->add(writing, true);
        if (elements > 0)
            writtenWithThePen(board, world.page, random, kScreen);
        board->setMode(Q_CANVAS_ENUM::Mode_PixelEraser);
        QObject::connect(world.files.get(), &FileService::signal_addMultipleElements, window,
                         [this](QString, QStringList records) { queuedRecords += records.size(); });
        board->viewport()->installEventFilter(&counter);
        window->show();
        Bench::waitUntilShown(window);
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
    double paint() { return Bench::paintPosted(world.page, world.window.get()); }

    SlideWorld world{true};
    Bench::PaintCounter counter;
    int queuedRecords = 0;
};

// The eraser's way over the page, as a hand wipes a board: across and back 37 pixels a move,
// slowly down, from the top left to the bottom.
QPoint sweepPoint(int move)
{
    const int width = kScreen.width() - 20;
    const int along = (move * 37) % (2 * width);
    const int x = 10 + (along <= width ? along : 2 * width - along);
    return QPoint(x, 10 + move * (kScreen.height() - 20) / kSweepMoves);
}

// One stroke of the eraser over the whole page; returns the steps' 99th percentile.
double eraserStroke(const QString& name, int elements)
{
    EraserPage page(elements);
    if (elements > 0) {
        // First a swipe across the middle of the page in one move, as the eraser's events come
        // when the pointer moved far between two of them: the strokes under a band the width of
        // the page cut at once.
        const int middle = kScreen.height() / 2;
        page.send(QEvent::MouseButtonPress, QPoint(10, middle));
        page.paint();
        const double swipe = page.send(QEvent::MouseMove, QPoint(kScreen.width() - 10, middle)) + page.paint();
        page.send(QEvent::MouseButtonRelease, QPoint(kScreen.width() - 10, middle));
        page.paint();
        Bench::print(name + "_eraser_swipe_across_page_ms", swipe, 3);
        Bench::waitOrStop([&] { return page.queuedRecords > 0; }, 10000, QStringLiteral("the records of the swipe's cut strokes"));
        page.queuedRecords = 0;
    }
    std::vector<double> moves;
    std::vector<double> paints;
    std::vector<double> steps;
    page.send(QEvent::MouseButtonPress, QPoint(10, 10));
    page.paint();
    int unpainted = 0;
    for (int i = 1; i <= kSweepMoves; ++i) {
        const int paintsBefore = page.counter.paints;
        moves.push_back(page.send(QEvent::MouseMove, sweepPoint(i)));
        paints.push_back(page.paint());
        steps.push_back(moves.back() + paints.back());
        unpainted += page.counter.paints == paintsBefore;
    }
    // Every step on the full page cuts or shows something; a step that painted nothing was timed
    // without its paint.
    if (elements > 0 && unpainted > kSweepMoves / 2)
        Bench::stop(QStringLiteral("%1 of %2 eraser steps painted nothing").arg(unpainted).arg(kSweepMoves));
    const int elementsBefore = page.world.page->elements().size();
    QElapsedTimer clock;
    clock.start();
    page.send(QEvent::MouseButtonRelease, QPoint(10, kScreen.height() - 10));
    // A page that the eraser cut announces its records; an empty one has none to wait for.
    if (elements > 0)
        Bench::waitOrStop([&] { return page.queuedRecords > 0; }, 10000, QStringLiteral("the records of the cut strokes"));
    const double release = clock.nsecsElapsed() / 1e6;
    const double p99 = Bench::percentile(steps, 0.99);
    Bench::print(name + "_eraser_step_p50_ms", Bench::percentile(steps, 0.5), 3);
    Bench::print(name + "_eraser_step_p99_ms", p99, 3);
    Bench::print(name + "_eraser_move_p50_ms", Bench::percentile(moves, 0.5), 3);
    Bench::print(name + "_eraser_move_p99_ms", Bench::percentile(moves, 0.99), 3);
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
