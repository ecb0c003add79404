// The shape tools, timed on an empty page and on a page that already holds 5,000 ink elements
// (bench_ink's page: a whole lesson written on one page), on the main window's board:
// - drag step to paint: from a move of the pointer to the live figure painted for it, for a
//   rectangle and a star growing across the page over 300 steps;
// - release to figure: from the release to the figure on the page and its record queued for the
//   working folder (the slide service and the file service), over 100 drags;
// - recognition: a 2,000-point stroke round an ellipse turned into its figure, 50 times.
// The last line is the full page's drag-step 99th percentile over the empty page's (the larger of
// the two shapes).

#include "BenchHandwriting.h"
#include "BenchSupport.h"
#include "KtTestViewInput.h"

#include "testsupport/SlideServiceFixtures.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/GraphicsRecognitionHandler.h"
#include "canvas/InkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kPageElements = 5000;
constexpr int kDragSteps = 300;
constexpr int kWarmUpSteps = 20;
constexpr int kReleases = 100;
constexpr int kStrokePoints = 2000;
constexpr int kRecognitions = 50;
const QSize kScreen(1600, 900);

using Bench::percentile;

void print(const QString& name, double value)
{
    Bench::print(name, value, 3);
}

// Counts the paints of the board's viewport and of what lies over it.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The main window's board with its slide service and file service, the page filled with
// `elements` ink elements, in a shape mode.
struct ShapePage
{
    explicit ShapePage(int elements)
    {
        QWidget* window = world.window.get();
        window->resize(kScreen);
        Board* board = world.board();
        board->setGeometry(QRect(QPoint(), kScreen));
        world.page->setSceneRect(QRectF(QPointF(), kScreen));
        board->boardState()->setFigureForegroundColor(QColor(30, 60, 160));
        board->boardState()->setFigureThickness(4);
        board->boardState()->setFigureBackgroundColor(QColor(250, 200, 60, 160));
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
        board->viewport()->installEventFilter(&counter);
        window->show();
        idle();
    }

    void send(QEvent::Type type, const QPointF& scenePoint) { sendViewMouse(world.board(), type, scenePoint); }
    // The repaint that the loop makes next.
    void paint() { QCoreApplication::sendPostedEvents(world.window.get(), QEvent::UpdateRequest); }
    // What the event loop does between two pointer events.
    static void idle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    int elements() const { return world.page->elements().size(); }

    SlideWorld world{true};
    PaintCounter counter;
    int queuedRecords = 0;
};

// Milliseconds from each move of a drag to its paint.
std::vector<double> dragSteps(ShapePage& page, int mode)
{
    page.world.board()->setMode(mode);
    const QPointF from(100, 80);
    std::vector<double> times;
    page.send(QEvent::MouseButtonPress, from);
    page.paint();
    page.idle();
    QElapsedTimer clock;
    int unpainted = 0;
    for (int i = 1; i <= kWarmUpSteps + kDragSteps; ++i) {
        const double t = double(i) / (kWarmUpSteps + kDragSteps);
        const QPointF to = from + QPointF(1300 * t, 700 * t + 30 * std::sin(i / 7.0));
        const int paintsBefore = page.counter.paints;
        clock.start();
        page.send(QEvent::MouseMove, to);
        page.paint();
        const double ms = clock.nsecsElapsed() / 1e6;
        if (i > kWarmUpSteps)
            times.push_back(ms);
        unpainted += page.counter.paints == paintsBefore;
        page.idle();
    }
    if (unpainted)
        Bench::out() << "warning: " << unpainted << " drag steps painted nothing" << Qt::endl;
    page.send(QEvent::MouseButtonRelease, from + QPointF(1300, 700));
    page.paint();
    page.world.board()->undoManager()->undo(1);  // the page as it was for the next measurement
    page.idle();
    return times;
}

// Milliseconds from each release to its figure on the page and its record queued.
std::vector<double> releaseToFigure(ShapePage& page)
{
    page.world.board()->setMode(Q_CANVAS_ENUM::Mode_Rectangle);
    std::vector<double> times;
    QElapsedTimer clock;
    for (int s = 0; s < kReleases; ++s) {
        const QPointF start(60 + (s * 37) % 1200, 60 + (s * 53) % 600);
        page.send(QEvent::MouseButtonPress, start);
        for (int i = 1; i <= 10; ++i)
            page.send(QEvent::MouseMove, start + QPointF(i * 20, i * 12));
        page.paint();
        page.idle();
        const int elementsBefore = page.elements();
        const int queuedBefore = page.queuedRecords;
        clock.start();
        page.send(QEvent::MouseButtonRelease, start + QPointF(200, 120));
        while (page.queuedRecords == queuedBefore && clock.elapsed() < 5000)
            QCoreApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (page.elements() != elementsBefore + 1 || page.queuedRecords != queuedBefore + 1)
            Bench::out() << "warning: drag " << s << " did not become exactly one figure with one record" << Qt::endl;
        page.paint();
        page.idle();
    }
    return times;
}

// A hand's ellipse of kStrokePoints points.
std::vector<QPointF> ellipseStroke()
{
    QRandomGenerator random(5);
    std::vector<QPointF> points;
    for (int i = 0; i < kStrokePoints; ++i) {
        const double a = qDegreesToRadians(365.0 * i / kStrokePoints);
        const double r = 1 + (random.bounded(6.0) - 3) / 300;
        points.emplace_back(800 + 400 * r * std::cos(a), 450 + 250 * r * std::sin(a));
    }
    return points;
}

std::vector<double> recognitions(ShapePage& page)
{
    const std::vector<QPointF> stroke = ellipseStroke();
    Board* board = page.world.board();
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < kRecognitions; ++i) {
        const int before = page.elements();
        clock.start();
        GraphicsRecognitionHandler handler(board, board->currentSlide(), QColor(30, 60, 160), QColor(), 4);
        handler.recognizePoints(stroke);
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (page.elements() != before + 1)
            Bench::out() << "warning: the stroke was not recognised" << Qt::endl;
        board->undoManager()->undo(1);
        page.idle();
    }
    return times;
}

void run(const QString& name, int elements, std::vector<double>* stepP99)
{
    ShapePage page(elements);
    if (page.elements() != elements)
        Bench::out() << "warning: the page holds " << page.elements() << " elements" << Qt::endl;
    const QList<QPair<QString, int>> shapes = {{QStringLiteral("rectangle"), Q_CANVAS_ENUM::Mode_Rectangle},
                                               {QStringLiteral("star"), Q_CANVAS_ENUM::Mode_Star}};
    for (const auto& [shape, mode] : shapes) {
        const std::vector<double> steps = dragSteps(page, mode);
        print(name + "_" + shape + "_drag_step_p50_ms", percentile(steps, 0.5));
        const double p99 = percentile(steps, 0.99);
        print(name + "_" + shape + "_drag_step_p99_ms", p99);
        stepP99->push_back(p99);
    }
    const std::vector<double> releases = releaseToFigure(page);
    print(name + "_release_to_figure_p50_ms", percentile(releases, 0.5));
    print(name + "_release_to_figure_p99_ms", percentile(releases, 0.99));
    const std::vector<double> recognised = recognitions(page);
    print(name + "_recognise_2000_points_p50_ms", percentile(recognised, 0.5));
    print(name + "_recognise_2000_points_p99_ms", percentile(recognised, 0.99));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    std::vector<double> empty, full;
    run(QStringLiteral("empty_page"), 0, &empty);
    run(QStringLiteral("page_5000_elements"), kPageElements, &full);
    double ratio = 0;
    for (size_t i = 0; i < empty.size() && i < full.size(); ++i)
        ratio = std::max(ratio, empty[i] > 0 ? full[i] / empty[i] : 0);
    print("ratio", ratio);
    return 0;
}
