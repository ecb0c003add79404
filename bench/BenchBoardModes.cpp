// The board's own input modes on a shown 1920 x 1080 board, timed on a page that holds 5,000 ink
// elements (a whole lesson written on one page) and on an empty page:
// - eraser step: one move of the object eraser across the page and the board's paint that shows
//   it, as a teacher sees a step of the eraser, over a sweep of 600 moves; the move alone (from the
//   event to the elements it touched being off the page and announced) is given apart too;
// - rubber band: one step of the band (its move and the paint that shows it), and the release that
//   selects what it touched (the whole page, grouped in the frame's item group);
// - closed-area fill: a press inside a rectangle drawn round most of the page, from the event to
//   the new picture on the page, at 1920 x 1080 and at 3840 x 2160 (twice: "_again" is a fill
//   whose memory the first one already had from the system).
// A step that paints nothing on the full page, or a band that selects less than the page, stops the
// benchmark. The last line is the largest of the full page's eraser and band steps' 99th
// percentiles over a frame (16.7 ms) and of the closed-area fill at 3840 x 2160 (the first of the
// two) over the 100 ms a fill may take.

#include "BenchHandwriting.h"
#include "BenchSupport.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/ElementFrame.h"
#include "canvas/IElement.h"
#include "canvas/InkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace {

constexpr int kPageElements = 5000;
constexpr int kSweepMoves = 600;
constexpr int kBandMoves = 200;
const QSize kScreen(1920, 1080);

// A shown board over one page of that size, the whole page in view.
struct ModePage
{
    ModePage(const QSize& page, int elements)
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        board.resize(kScreen);
        board.setFrameShape(QFrame::NoFrame);
        board.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        board.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        board.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        slide->setSceneRect(QRectF(QPointF(0, 0), QSizeF(page)));
        board.insert(slide, true);
        board.zoomSlide(double(kScreen.width()) / page.width(), slide);
        board.setElementFrame(new ElementFrame(&board));
        QRandomGenerator random(7);
        QList<IElement*> ink;
        for (int i = 0; i < elements; ++i)
            ink.append(benchHandwriting(random, page));
        slide->add(ink, false);
        board.viewport()->installEventFilter(&counter);
        board.show();
        Bench::waitUntilShown(&board);
        QApplication::processEvents();
    }
    double paint() { return Bench::paintPosted(slide, &board); }
    // Milliseconds of a move and its paint; the move alone goes into moves.
    double step(const QPoint& at, std::vector<double>& moves, int& unpainted)
    {
        const int paintsBefore = counter.paints;
        moves.push_back(send(QEvent::MouseMove, at));
        const double ms = moves.back() + paint();
        unpainted += counter.paints == paintsBefore;
        return ms;
    }
    // Milliseconds that the viewport takes for one mouse event.
    double send(QEvent::Type type, const QPoint& at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, board.viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(board.viewport(), &event);
        return timer.nsecsElapsed() / 1e6;
    }

    Board board;
    Slide* slide;
    Bench::PaintCounter counter;
};

// The eraser's sweep: a zigzag over the whole view. Returns the steps' 99th percentile.
double eraserSweep(const QString& name, int elements)
{
    ModePage page(kScreen, elements);
    page.board.setMode(Q_CANVAS_ENUM::Mode_ObjectEraser);
    std::vector<double> moves;
    std::vector<double> steps;
    int unpainted = 0;
    page.send(QEvent::MouseButtonPress, QPoint(10, 10));
    page.paint();
    for (int i = 1; i <= kSweepMoves; ++i) {
        const int x = 10 + (i * 37) % (kScreen.width() - 20);
        const int y = 10 + i * (kScreen.height() - 20) / kSweepMoves;
        steps.push_back(page.step(QPoint(x, y), moves, unpainted));
    }
    page.send(QEvent::MouseButtonRelease, QPoint(10, kScreen.height() - 10));
    // On the full page most steps take elements off it; a sweep that painted that little was timed
    // without its paint.
    if (elements > 0 && unpainted > kSweepMoves / 2)
        Bench::stop(QStringLiteral("%1 of %2 eraser steps painted nothing").arg(unpainted).arg(kSweepMoves));
    const double p99 = Bench::percentile(steps, 0.99);
    Bench::print(name + "_eraser_step_p50_ms", Bench::percentile(steps, 0.5), 3);
    Bench::print(name + "_eraser_step_p99_ms", p99, 3);
    Bench::print(name + "_eraser_move_p50_ms", Bench::percentile(moves, 0.5), 3);
    Bench::print(name + "_eraser_move_p99_ms", Bench::percentile(moves, 0.99), 3);
    Bench::print(name + "_eraser_elements_left", page.slide->elements().size(), 3);
    return p99;
}

// Returns the band steps' 99th percentile.
double rubberBand(const QString& name, int elements)
{
    ModePage page(kScreen, elements);
    page.board.setMode(Q_CANVAS_ENUM::Mode_Select);
    std::vector<double> moves;
    std::vector<double> steps;
    int unpainted = 0;
    page.send(QEvent::MouseButtonPress, QPoint(2, 2));
    page.paint();
    for (int i = 1; i <= kBandMoves; ++i)
        steps.push_back(page.step(QPoint(2 + i * (kScreen.width() - 4) / kBandMoves, 2 + i * (kScreen.height() - 4) / kBandMoves),
                                  moves, unpainted));
    const double release = page.send(QEvent::MouseButtonRelease, QPoint(kScreen.width() - 2, kScreen.height() - 2));
    if (unpainted > 0)
        Bench::stop(QStringLiteral("%1 of %2 band steps painted nothing").arg(unpainted).arg(kBandMoves));
    const int selected = page.board.elementFrame()->eventSource().size();
    if (selected != elements)
        Bench::stop(QStringLiteral("the band selected %1 of %2 elements").arg(selected).arg(elements));
    const double p99 = Bench::percentile(steps, 0.99);
    Bench::print(name + "_rubber_band_step_p50_ms", Bench::percentile(steps, 0.5), 3);
    Bench::print(name + "_rubber_band_step_p99_ms", p99, 3);
    Bench::print(name + "_rubber_band_move_p50_ms", Bench::percentile(moves, 0.5), 3);
    Bench::print(name + "_rubber_band_move_p99_ms", Bench::percentile(moves, 0.99), 3);
    Bench::print(name + "_rubber_band_release_ms", release, 3);
    Bench::print(name + "_rubber_band_selected", selected, 3);
    return p99;
}

constexpr double kFillLimitMs = 100;

// Returns the fill's milliseconds.
double closedAreaFill(const QSize& size, const QString& run = QString())
{
    ModePage page(size, 0);
    const QRectF box(size.width() * 0.05, size.height() * 0.05, size.width() * 0.9, size.height() * 0.9);
    auto* frame = new InkElement;
    frame->addStrokeSegments({QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
                              QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())},
                             Qt::black, 6);
    page.slide->add(frame, false);
    page.board.boardState()->m_pixelFillColor = QColor(250, 200, 0);
    page.board.setMode(Q_CANVAS_ENUM::Mode_PixelFill);
    const QPoint centre(kScreen.width() / 2, kScreen.height() / 2);
    const double ms = page.send(QEvent::MouseButtonPress, centre);
    page.send(QEvent::MouseButtonRelease, centre);
    const QString name = QStringLiteral("fill_%1x%2%3").arg(size.width()).arg(size.height()).arg(run);
    Bench::print(name + "_closed_area_ms", ms, 3);
    Bench::print(name + "_pictures_made", page.slide->elements().size() - 1, 3);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const double band = rubberBand(QStringLiteral("page_5000_elements"), kPageElements);
    closedAreaFill(QSize(1920, 1080));
    const double uhdFill = closedAreaFill(QSize(3840, 2160));
    // Once more: the first fill of a size is the first to touch that much fresh memory, which on a
    // virtual machine can cost more than the fill itself.
    closedAreaFill(QSize(3840, 2160), QStringLiteral("_again"));
    eraserSweep(QStringLiteral("empty_page"), 0);
    const double eraser = eraserSweep(QStringLiteral("page_5000_elements"), kPageElements);
    Bench::print(QStringLiteral("ratio"), std::max(std::max(band, eraser) / Bench::kFrameMs, uhdFill / kFillLimitMs), 3);
    return 0;
}
