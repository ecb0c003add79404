// Point to paint: the time from a pen point arriving at the stylus source of the ink canvas to the
// canvas having painted the live stroke for it, over a 2,000-point stroke, on an empty page and on
// a page whose canvas still keeps 5,000 live strokes. The real path: the toolkit's event, the
// stylus source, the live ink renderer, and the repaint of the canvas over the board. The last
// line is the second page's 99th percentile over the first's.

#include "QuillmarkLib.h"
#include "inkcanvas/MultiInkCanvas.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kStrokePoints = 2000;
constexpr int kKeptStrokes = 5000;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

void print(const QString& name, double value)
{
    out() << name << ": " << QString::number(value, 'f', 3) << Qt::endl;
}

// Counts the paints of the canvas.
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

struct Page
{
    Page()
        : board(new Board(Q_CANVAS_ENUM::SceneDisplay_Main, &window))
    {
        window.resize(1600, 900);
        board->setGeometry(window.rect());
        auto* slide = new Slide;
        slide->setSceneRect(window.rect());
        board->insert(slide, true);
        board->setMode(Q_CANVAS_ENUM::Mode_Pencil);
        canvas = new MultiInkCanvas(&window);
        canvas->setGeometry(window.rect());
        canvas->setBoard(board);
        canvas->installEventFilter(&counter);
        window.show();
        QApplication::processEvents();
    }
    ~Page() { QuillmarkLib::instance()->uninit(); }

    void send(QEvent::Type type, QPointF at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, canvas->mapToGlobal(at.toPoint()), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    void paint()
    {
        QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
        QCoreApplication::sendPostedEvents(canvas, QEvent::UpdateRequest);
    }

    QWidget window;
    Board* board;
    MultiInkCanvas* canvas;
    PaintCounter counter;
};

QPointF along(int i)
{
    // A zigzag across the page, a few pixels per point, as a quick hand writes.
    const double x = 100 + std::fmod(i * 3.0, 1400.0);
    const double y = 150 + 600 * std::abs(std::sin(i / 60.0));
    return QPointF(x, y);
}

// Milliseconds from each point to its paint.
std::vector<double> pointToPaint(Page& page)
{
    std::vector<double> times;
    page.send(QEvent::MouseButtonPress, along(0));
    page.paint();
    QElapsedTimer clock;
    for (int i = 1; i <= kStrokePoints; ++i) {
        const int paintsBefore = page.counter.paints;
        clock.start();
        page.send(QEvent::MouseMove, along(i));
        page.paint();
        if (page.counter.paints == paintsBefore)
            QApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    page.send(QEvent::MouseButtonRelease, along(kStrokePoints));
    page.paint();
    return times;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(std::ceil(p * values.size())) - 1);
    return values[at];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    Platform::setProgramFolder(QStringLiteral(KT_PROGRAM_DIR));
    // An empty class registry: the library reports no points and so lets go of no stroke; the
    // canvas keeps what it draws.
    QTemporaryDir registry;
    Platform::setGenericDataLocation(registry.path());

    double emptyP99 = 0;
    double keptP99 = 0;
    {
        Page page;
        const std::vector<double> times = pointToPaint(page);
        print("empty_page_p50_ms", percentile(times, 0.5));
        print("empty_page_p99_ms", emptyP99 = percentile(times, 0.99));
    }
    {
        Page page;
        for (int s = 0; s < kKeptStrokes; ++s) {
            const QPointF start(20 + (s * 37) % 1540, 20 + (s * 53) % 860);
            page.send(QEvent::MouseButtonPress, start);
            for (int i = 1; i <= 4; ++i)
                page.send(QEvent::MouseMove, start + QPointF(i * 6, i * 2));
            page.send(QEvent::MouseButtonRelease, start + QPointF(24, 8));
        }
        page.paint();
        QApplication::processEvents();
        const std::vector<double> times = pointToPaint(page);
        print("kept_5000_strokes_p50_ms", percentile(times, 0.5));
        print("kept_5000_strokes_p99_ms", keptP99 = percentile(times, 0.99));
    }
    print("ratio", emptyP99 > 0 ? keptP99 / emptyP99 : 0);
    return 0;
}
