// The pencil's road, timed on an empty page and on a page that already holds 5,000 ink elements
// (a whole lesson written on one page):
// - point to paint: from a pen point arriving at the stylus source of the ink canvas to the live
//   stroke painted for it (the toolkit's event, the stylus source, the live ink renderer, the
//   binding's point event reaching the canvas, and the repaint of the canvas over the board), over
//   a 2,000-point stroke;
// - release to element: from the release to the stroke's ink element being on the page and its
//   record queued for the working folder (the library's refresh, the element building, the slide
//   service and the file service), over 200 strokes.
// The last line is the larger of the full page's point-to-paint and release-to-element 99th
// percentiles over a frame (16.7 ms): the live stroke keeps up with the pen on a written page, and
// a stroke is on the page before the next one starts.

#include "BenchHandwriting.h"
#include "BenchSupport.h"

#include "pen/QuillmarkLib.h"
#include "inkcanvas/MultiInkCanvas.h"

#include "testsupport/SlideServiceFixtures.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"

#include "platform/Folders.h"
#include "platform/com/ServerExports.h"

#include "quillmark/QuillmarkExports.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kStrokePoints = 2000;
constexpr int kPageElements = 5000;
constexpr int kReleasedStrokes = 200;
constexpr int kReleasedStrokePoints = 30;
const QSize kScreen(1600, 900);

using Bench::out;
using Bench::percentile;

void print(const QString& name, double value)
{
    Bench::print(name, value, 3);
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

// The main window's board with its slide service and file service, the ink canvas over it bound to
// the library, and the page filled with `elements` ink elements.
struct InkPage
{
    explicit InkPage(int elements)
    {
        QWidget* window = world.window.get();
        window->resize(kScreen);
        Board* board = world.board();
        board->setGeometry(QRect(QPoint(), kScreen));
        board->setMode(Q_CANVAS_ENUM::Mode_Pencil);
        world.page->setSceneRect(QRectF(QPointF(), kScreen));
        QRandomGenerator random(13);
        QList<IElement*> writing;
        for (int i = 0; i < elements; ++i) {
            InkElement* ink = benchHandwriting(random, kScreen);
            ink->setZValue(i + 1);
            writing.append(ink);
        }
        // Already on the page before the lesson goes on: no file requests for them.
        world.page->add(writing, true);

        canvas = new MultiInkCanvas(window);
        canvas->setGeometry(board->geometry());
        canvas->setBoard(board);
        canvas->installEventFilter(&counter);
        // The one canvas that receives the library's points.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* other = qobject_cast<MultiInkCanvas*>(widget); other && other != canvas)
                other->connectInkSignals(false);
        QObject::connect(world.files.get(), &FileService::signal_addMultipleElements, canvas,
                         [this](QString, QStringList records) { queuedRecords += records.size(); });
        window->show();
        idle();
    }
    ~InkPage() { QuillmarkLib::instance()->uninit(); }

    void send(QEvent::Type type, QPointF at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, canvas->mapToGlobal(at.toPoint()), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    // What the event loop does next: the library's point events reach the canvas, then the paint.
    void deliver()
    {
        QCoreApplication::sendPostedEvents(QuillmarkLib::instance());
        QCoreApplication::sendPostedEvents(world.window.get(), QEvent::UpdateRequest);
        QCoreApplication::sendPostedEvents(canvas, QEvent::UpdateRequest);
    }
    // What the event loop does while the teacher is not writing.
    static void idle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    int inkElements() const
    {
        int count = 0;
        for (IElement* e : world.page->elements())
            count += dynamic_cast<InkElement*>(e) != nullptr;
        return count;
    }

    SlideWorld world{true};
    MultiInkCanvas* canvas = nullptr;
    PaintCounter counter;
    int queuedRecords = 0;
};

QPointF along(int i)
{
    // A zigzag across the page, a few pixels per point, as a quick hand writes.
    const double x = 100 + std::fmod(i * 3.0, 1400.0);
    const double y = 150 + 600 * std::abs(std::sin(i / 60.0));
    return QPointF(x, y);
}

// Milliseconds from each point to its paint.
std::vector<double> pointToPaint(InkPage& page)
{
    std::vector<double> times;
    page.send(QEvent::MouseButtonPress, along(0));
    page.deliver();
    QElapsedTimer clock;
    for (int i = 1; i <= kStrokePoints; ++i) {
        const int paintsBefore = page.counter.paints;
        clock.start();
        page.send(QEvent::MouseMove, along(i));
        page.deliver();
        if (page.counter.paints == paintsBefore)
            QApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    page.send(QEvent::MouseButtonRelease, along(kStrokePoints));
    page.deliver();
    return times;
}

// Milliseconds from each release to its element on the page and its record queued.
std::vector<double> releaseToElement(InkPage& page)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int s = 0; s < kReleasedStrokes; ++s) {
        const QPointF start(60 + (s * 37) % 1400, 60 + (s * 53) % 760);
        page.send(QEvent::MouseButtonPress, start);
        for (int i = 1; i < kReleasedStrokePoints; ++i)
            page.send(QEvent::MouseMove, start + QPointF(i * 3, 6 * std::sin(i / 3.0)));
        page.deliver();
        const int elementsBefore = page.inkElements();
        const int queuedBefore = page.queuedRecords;
        clock.start();
        page.send(QEvent::MouseButtonRelease, start + QPointF(kReleasedStrokePoints * 3, 0));
        while (page.queuedRecords == queuedBefore && clock.elapsed() < 5000)
            QCoreApplication::sendPostedEvents(QuillmarkLib::instance());
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (page.inkElements() != elementsBefore + 1 || page.queuedRecords != queuedBefore + 1)
            Bench::stop(QStringLiteral("stroke %1 did not become exactly one element with one record").arg(s));
        page.deliver();
    }
    return times;
}

// The library reports points only once its classes are registered, as at installation.
bool registerQuillmark()
{
    QLibrary library(Platform::programFile(QLatin1String(kQuillmarkLibrary)));
    const auto registerServer = reinterpret_cast<DllRegisterServerFunction>(library.resolve(Platform::Com::kDllRegisterServer));
    return registerServer && Platform::Com::succeeded(registerServer());
}

void run(const QString& name, int elements, double* slowestP99)
{
    InkPage page(elements);
    if (page.inkElements() != elements)
        Bench::stop(QStringLiteral("the page holds %1 of %2 ink elements").arg(page.inkElements()).arg(elements));
    const std::vector<double> points = pointToPaint(page);
    print(name + "_point_to_paint_p50_ms", percentile(points, 0.5));
    print(name + "_point_to_paint_p99_ms", percentile(points, 0.99));
    const std::vector<double> releases = releaseToElement(page);
    print(name + "_release_to_element_p50_ms", percentile(releases, 0.5));
    print(name + "_release_to_element_p99_ms", percentile(releases, 0.99));
    *slowestP99 = std::max(percentile(points, 0.99), percentile(releases, 0.99));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    // Data, settings, the working folder and the class registry in a folder of their own.
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    Platform::setProgramFolder(QStringLiteral(KT_PROGRAM_DIR));
    QuillmarkLib::instance();
    if (!registerQuillmark()) {
        out() << "error: the ink capture library cannot be registered" << Qt::endl;
        return 1;
    }

    double emptyP99 = 0;
    double fullP99 = 0;
    run(QStringLiteral("empty_page"), 0, &emptyP99);
    run(QStringLiteral("page_5000_elements"), kPageElements, &fullP99);
    print("ratio", fullP99 / Bench::kFrameMs);
    return 0;
}
