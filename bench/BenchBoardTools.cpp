// The board ruler, timed on an empty page and on a page that already holds 5,000 ink elements
// (bench_ink's page: a whole lesson written on one page), on the main window's board: from a move
// of the pointer along the ruler to the line drawn along its edge painted for it, over 300 steps
// of a line growing across the page. The last line is the full page's 99th percentile over the
// empty page's.

#include "BenchHandwriting.h"
#include "BenchSupport.h"
#include "KtTestViewInput.h"

#include "pen/DrawingStateMgr.h"
#include "testsupport/SlideServiceFixtures.h"
#include "tools/ItemTools/VrRuler.h"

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

#include <algorithm>
#include <vector>

namespace {

constexpr int kPageElements = 5000;
constexpr int kDragSteps = 300;
constexpr int kWarmUpSteps = 20;
constexpr int kRuns = 3;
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
        normalState.pen = QPen(QColor(30, 60, 160), 4);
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
        board->viewport()->installEventFilter(&counter);
        window->show();
        idle();
    }

    // The pointer at a point of the ruler.
    void send(QEvent::Type type, const QPointF& onRuler) { sendViewMouse(world.board(), type, ruler->mapToScene(onRuler)); }
    // The repaint that the loop makes next: the page hands its changed area to the view (a queued
    // call), which then repaints it.
    void paint()
    {
        QCoreApplication::sendPostedEvents(world.page, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(world.window.get(), QEvent::UpdateRequest);
    }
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
};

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
    Bench::print("ratio", empty > 0 ? full / empty : 0, 3);
    return 0;
}
