// The board's geometry items, timed on an empty page and on a page that already holds 5,000 ink
// elements (bench_ink's page: a whole lesson written on one page), on the main window's board:
// from a move of the pointer to its paint, over 300 steps of a line growing along the ruler and
// along the set square, of the protractor's marker dragged across its scale, and of an arc drawn
// with the compasses. Then what a geometry result costs the board: 200 short arcs drawn with the
// compasses and kept, the resident memory they added each (arc_result_kib, the arc, its label and
// their undo steps). The last line is the larger of the full page's worst 99th percentile of the
// steps over a frame (16.7 ms) and of an arc's memory over 4.5 KiB: a lesson's page of a thousand
// arcs then holds less than a photo.

#include "BenchHandwriting.h"
#include "BenchSupport.h"
#include "KtTestViewInput.h"

#include "pen/DrawingStateMgr.h"
#include "testsupport/SlideServiceFixtures.h"
#include "tools/ItemTools/VrCompasses.h"
#include "tools/ItemTools/VrProtractor.h"
#include "tools/ItemTools/VrRuler.h"
#include "tools/ItemTools/VrTriangle.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/LineFigureElement.h"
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
#include <vector>

namespace {

constexpr int kPageElements = 5000;
constexpr int kDragSteps = 300;
constexpr int kWarmUpSteps = 20;
constexpr int kRuns = 3;
constexpr int kKeptArcs = 200;
constexpr int kArcMoves = 8;
constexpr double kArcLimitKiB = 4.5;
const QSize kScreen(1600, 900);

using Bench::percentile;

// The main window's board with its slide service and file service, the page filled with
// `elements` ink elements and a ruler of 1300 pixels lying across it.
struct RulerPage
{
    explicit RulerPage(int elements)
    {
        QWidget* window = world.window.get();
        window->resize(kScreen);
        Board* board = world.board();
        board->setGeometry(QRect(QPoint(), kScreen));
        board->setMode(Q_CANVAS_ENUM::Mode_Select);
        world.page->setSceneRect(QRectF(QPointF(), kScreen));
        DrawingStateMgr::instance()->normal().pen = QPen(QColor(30, 60, 160), 4);
        QRandomGenerator random(13);
        QList<IElement*> writing;
        for (int i = 0; i < elements; ++i) {
            InkElement* ink = benchHandwriting(random, kScreen);
            ink->setZValue(i + 1);
            writing.append(ink);
        }
        world.page->add(writing, true);
        ruler = new VrRuler;
        ruler->setRect(0, 0, 1300, ruler->rect().height());
        ruler->setPos(150, 400);
        ruler->setZValue(elements + 10);
        world.page->addItem(ruler);
        triangle = new VrTriangle;
        triangle->setPos(100, 540);
        triangle->setZValue(elements + 10);
        world.page->addItem(triangle);
        protractor = new VrProtractor;
        protractor->setPos(1000, 300);
        protractor->setZValue(elements + 10);
        world.page->addItem(protractor);
        compasses = new VrCompasses;
        compasses->setPos(750, 60);
        compasses->setZValue(elements + 10);
        world.page->addItem(compasses);
        board->viewport()->installEventFilter(&counter);
        window->show();
        Bench::waitUntilShown(window);
        idle();
    }

    // The pointer at a point of the ruler.
    void send(QEvent::Type type, const QPointF& onRuler) { sendViewMouse(world.board(), type, ruler->mapToScene(onRuler)); }
    // The repaint that the loop makes next: the page hands its changed area to the view (a queued
    // call), which then repaints it.
    void paint() { Bench::paintPosted(world.page, world.window.get()); }
    static void idle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    int lines() const
    {
        int n = 0;
        for (IElement* e : world.page->elements())
            n += dynamic_cast<LineFigureElement*>(e) != nullptr;
        return n;
    }

    SlideWorld world{true};
    Bench::PaintCounter counter;
    VrRuler* ruler = nullptr;
    VrTriangle* triangle = nullptr;
    VrProtractor* protractor = nullptr;
    VrCompasses* compasses = nullptr;
};

QPointF centroid(const QPolygonF& p)
{
    QPointF sum;
    for (const QPointF& point : p)
        sum += point;
    return sum / p.size();
}

// Milliseconds from each move of a drag through the scene points (the first kWarmUpSteps moves
// not counted) to its paint; what the drag put on the page is undone afterwards.
std::vector<double> timedDrag(RulerPage& page, const std::vector<QPointF>& points)
{
    Board* board = page.world.board();
    std::vector<double> times;
    sendViewMouse(board, QEvent::MouseButtonPress, points.front());
    page.paint();
    page.idle();
    QElapsedTimer clock;
    for (size_t i = 1; i < points.size(); ++i) {
        clock.start();
        sendViewMouse(board, QEvent::MouseMove, points[i]);
        page.paint();
        const double ms = clock.nsecsElapsed() / 1e6;
        if (int(i) > kWarmUpSteps)
            times.push_back(ms);
        page.idle();
    }
    sendViewMouse(board, QEvent::MouseButtonRelease, points.back());
    page.paint();
    while (board->undoManager()->canUndo())
        board->undoManager()->undo(1);
    page.idle();
    return times;
}

// A line along the set square's graduated leg.
std::vector<QPointF> setSquareLine(const RulerPage& page)
{
    std::vector<QPointF> points;
    for (int i = 0; i <= kWarmUpSteps + kDragSteps; ++i)
        points.push_back(page.triangle->mapToScene(QPointF(30 + 480.0 * i / (kWarmUpSteps + kDragSteps), 40)));
    return points;
}

// The protractor's marker from 0 to 180 degrees and back, so that the next run finds it at 0.
std::vector<QPointF> markerDrag(const RulerPage& page)
{
    std::vector<QPointF> points;
    for (int i = 0; i <= kWarmUpSteps + kDragSteps; ++i) {
        const qreal t = qreal(i) / (kWarmUpSteps + kDragSteps);
        const qreal a = qDegreesToRadians(180.0 * (1 - qAbs(1 - 2 * t)));
        points.push_back(page.protractor->mapToScene(QPointF(160 * qCos(a), -160 * qSin(a))));
    }
    return points;
}

// Half a turn of the compasses' pencil end about the needle.
std::vector<QPointF> compassesArc(const RulerPage& page)
{
    const QPointF pivot = page.compasses->mapToScene(page.compasses->pivot());
    const QPointF pencil = page.compasses->mapToScene(centroid(page.compasses->drawArea()));
    std::vector<QPointF> points;
    for (int i = 0; i <= kWarmUpSteps + kDragSteps; ++i) {
        QTransform turn;
        turn.translate(pivot.x(), pivot.y());
        turn.rotate(-180.0 * i / (kWarmUpSteps + kDragSteps));
        turn.translate(-pivot.x(), -pivot.y());
        points.push_back(turn.map(pencil));
    }
    return points;
}

// Opens the compasses' legs by 300 pixels, so that their pencil draws.
void openCompasses(RulerPage& page)
{
    const QPointF knob = page.compasses->mapToScene(centroid(page.compasses->spreadArea()));
    strokeOnView(page.world.board(), {knob, knob + QPointF(150, 0), knob + QPointF(300, 0)});
    page.idle();
    if (page.compasses->spread() < 1)
        Bench::out() << "warning: the compasses did not open" << Qt::endl;
}

// Milliseconds from each move along the ruler to its paint.
std::vector<double> dragSteps(RulerPage& page)
{
    const QPointF from(150, 20);
    std::vector<double> times;
    const int linesBefore = page.lines();
    page.send(QEvent::MouseButtonPress, from);
    page.paint();
    page.idle();
    if (page.lines() != linesBefore + 1)
        Bench::out() << "warning: the press on the ruler started no line" << Qt::endl;
    QElapsedTimer clock;
    int unpainted = 0;
    for (int i = 1; i <= kWarmUpSteps + kDragSteps; ++i) {
        const double t = double(i) / (kWarmUpSteps + kDragSteps);
        const int paintsBefore = page.counter.paints;
        clock.start();
        page.send(QEvent::MouseMove, from + QPointF(1100 * t, 10 * t));
        page.paint();
        const double ms = clock.nsecsElapsed() / 1e6;
        if (i > kWarmUpSteps)
            times.push_back(ms);
        unpainted += page.counter.paints == paintsBefore;
        page.idle();
    }
    if (unpainted)
        Bench::out() << "warning: " << unpainted << " drag steps painted nothing" << Qt::endl;
    page.send(QEvent::MouseButtonRelease, from + QPointF(1100, 10));
    page.paint();
    if (!page.world.board()->undoManager()->canUndo())
        Bench::out() << "warning: the line was not committed" << Qt::endl;
    page.world.board()->undoManager()->undo(1);  // the page as it was for the next run
    page.idle();
    return times;
}

// Kilobytes of resident memory that each of kKeptArcs arcs drawn with the compasses and kept adds.
double keptArcKiB()
{
    RulerPage page(0);
    openCompasses(page);
    Board* board = page.world.board();
    const int before = page.world.page->elements().size();
    // Each arc goes on from where the pencil end stopped, where the last arc's label went: the
    // compasses stay above the labels, as a teacher lifts them over the page.
    page.compasses->setZValue(1e9);
    const auto drawArc = [&] {
        const std::vector<QPointF> arc = compassesArc(page);
        strokeOnView(board, std::vector<QPointF>(arc.begin(), arc.begin() + kArcMoves + 1));
        page.idle();
    };
    // A first arc: what the first one builds once (the label's font, the undo stack) is not an arc's.
    drawArc();
    const int first = page.world.page->elements().size();
    if (first == before)
        Bench::stop(QStringLiteral("the compasses drew nothing"));
    const double start = Bench::residentMegabytes();
    for (int i = 0; i < kKeptArcs; ++i)
        drawArc();
    const double added = Bench::residentMegabytes() - start;
    const int results = page.world.page->elements().size() - first;
    if (results < 2 * kKeptArcs)
        Bench::stop(QStringLiteral("%1 arcs drew %2 elements").arg(kKeptArcs).arg(results));
    Bench::print("arc_result_elements", results, 0);
    return added * 1024 / kKeptArcs;
}

void run(const QString& name, int elements, double* stepP99)
{
    RulerPage page(elements);
    std::vector<double> steps;
    for (int r = 0; r < kRuns; ++r) {
        const std::vector<double> run = dragSteps(page);
        steps.insert(steps.end(), run.begin(), run.end());
    }
    Bench::print(name + "_ruler_line_drag_step_p50_ms", percentile(steps, 0.5), 3);
    *stepP99 = percentile(steps, 0.99);
    Bench::print(name + "_ruler_line_drag_step_p99_ms", *stepP99, 3);
    double worst = *stepP99;

    openCompasses(page);
    const std::pair<const char*, std::vector<QPointF> (*)(const RulerPage&)> drags[] = {
        {"_set_square_line_drag_step", setSquareLine},
        {"_protractor_marker_drag_step", markerDrag},
        {"_compasses_arc_drag_step", compassesArc},
    };
    for (const auto& [label, path] : drags) {
        std::vector<double> times;
        for (int r = 0; r < kRuns; ++r) {
            const std::vector<double> run = timedDrag(page, path(page));
            times.insert(times.end(), run.begin(), run.end());
        }
        Bench::print(name + label + "_p50_ms", percentile(times, 0.5), 3);
        Bench::print(name + label + "_p99_ms", percentile(times, 0.99), 3);
        worst = std::max(worst, percentile(times, 0.99));
    }
    *stepP99 = worst;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    double empty = 0;
    double full = 0;
    run(QStringLiteral("empty_page"), 0, &empty);
    run(QStringLiteral("page_5000_elements"), kPageElements, &full);
    const double arcKiB = keptArcKiB();
    Bench::print("arc_result_kib", arcKiB, 1);
    Bench::print("ratio", std::max(full / Bench::kFrameMs, arcKiB / kArcLimitKiB), 3);
    return 0;
}
