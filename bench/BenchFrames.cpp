// The selection frame's drag on a shown 1920 x 1080 board, timed on a page of 2,000 ink elements
// all selected with the rubber band (one item group) and on a page with one selected element:
// - drag step: one move of a 100-move drag of the selection and the board's paint that shows the
//   selection at its new place, as the teacher sees a step of the drag; the move alone (from the
//   event to the frame around the moved selection) is given apart too, and so is the first step
//   (where the board makes its pictures of a large selection's move);
// - release: the release that ends the drag, up to the records of every moved element being
//   built for the page file (the undo step and transformAfterChanged(items) on the way).
// The last line is the 2,000-element drag step's p99 over one frame at 60 Hz (16.7 ms).

#include "BenchHandwriting.h"
#include "BenchSupport.h"

#include "canvas/Board.h"
#include "canvas/ElementFrame.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QRandomGenerator>

#include <vector>

namespace {

constexpr int kPageElements = 2000;
constexpr int kDragMoves = 100;
const QSize kScreen(1920, 1080);

struct FramePage
{
    explicit FramePage(int elements)
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
        , frame(new ElementFrame(&board))
    {
        board.resize(kScreen);
        board.setFrameShape(QFrame::NoFrame);
        board.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        board.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        board.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        slide->setSceneRect(QRectF(QPointF(0, 0), QSizeF(kScreen)));
        board.insert(slide, true);
        board.setElementFrame(frame);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        QRandomGenerator random(11);
        QList<IElement*> ink;
        for (int i = 0; i < elements; ++i)
            ink.append(benchHandwriting(random, kScreen));
        slide->add(ink, false);
        // What the slide service does with the moved elements: their records for the page file.
        QObject::connect(frame, QOverload<const QSet<QGraphicsItem*>&>::of(&ElementFrame::transformAfterChanged), frame,
                         [this](const QSet<QGraphicsItem*>& items) {
                             for (QGraphicsItem* item : items)
                                 if (IElement* e = dynamic_cast<IElement*>(item))
                                     recordBytes += board.toJson(e, Q_CANVAS_ENUM::ElementType(item->type())).size();
                         });
        board.viewport()->installEventFilter(&counter);
        board.show();
        Bench::waitUntilShown(&board);
        QApplication::processEvents();
    }
    double paint() { return Bench::paintPosted(slide, &board); }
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
    void band()
    {
        send(QEvent::MouseButtonPress, QPoint(1, 1));
        send(QEvent::MouseMove, QPoint(kScreen.width() / 2, kScreen.height() / 2));
        send(QEvent::MouseButtonRelease, QPoint(kScreen.width() - 1, kScreen.height() - 1));
    }

    Board board;
    Slide* slide;
    ElementFrame* frame;
    Bench::PaintCounter counter;
    qint64 recordBytes = 0;
};

// A drag from a selected element's middle; returns the move p99 in milliseconds.
double drag(const QString& name, int elements)
{
    FramePage page(elements);
    QElapsedTimer timer;
    timer.start();
    page.band();
    Bench::print(name + "_rubber_band_ms", timer.nsecsElapsed() / 1e6, 3);
    Bench::print(name + "_selected", page.frame->eventSource().size(), 0);
    QGraphicsItem* first = page.frame->eventSource().value(0);
    if (page.frame->eventSource().size() != elements || !first)
        Bench::stop(QStringLiteral("the rubber band selected %1 of %2 elements").arg(page.frame->eventSource().size()).arg(elements));
    const QPoint from = page.board.mapFromScene(first->sceneBoundingRect().center());
    std::vector<double> moves;
    std::vector<double> steps;
    page.send(QEvent::MouseButtonPress, from);
    page.paint();
    int unpainted = 0;
    for (int i = 1; i <= kDragMoves; ++i) {
        const int paintsBefore = page.counter.paints;
        moves.push_back(page.send(QEvent::MouseMove, from + QPoint(i, i / 2)));
        steps.push_back(moves.back() + page.paint());
        unpainted += page.counter.paints == paintsBefore;
    }
    if (unpainted > 0)
        Bench::stop(QStringLiteral("%1 of %2 drag steps painted nothing").arg(unpainted).arg(kDragMoves));
    const double release = page.send(QEvent::MouseButtonRelease, from + QPoint(kDragMoves, kDragMoves / 2));
    const double p99 = Bench::percentile(steps, 0.99);
    Bench::print(name + "_drag_first_step_ms", steps.front(), 3);
    Bench::print(name + "_drag_step_p50_ms", Bench::percentile(steps, 0.5), 3);
    Bench::print(name + "_drag_step_p99_ms", p99, 3);
    Bench::print(name + "_move_p50_ms", Bench::percentile(moves, 0.5), 3);
    Bench::print(name + "_move_p99_ms", Bench::percentile(moves, 0.99), 3);
    Bench::print(name + "_release_to_records_ms", release, 3);
    Bench::print(name + "_record_bytes", double(page.recordBytes), 0);
    return p99;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    drag(QStringLiteral("one_element"), 1);
    const double full = drag(QStringLiteral("page_2000_elements"), kPageElements);
    Bench::print(QStringLiteral("ratio"), full / Bench::kFrameMs, 3);
    return 0;
}
