// The drawing overlay of the instrument tools, on an X screen (run under xvfb-run with a screen of
// at least 3840 x 2160): from a drag step of a stroke along the straight ruler to the preview
// painted on the overlay, at 1920 x 1080 and at 3840 x 2160, the stroke crossing the same share
// of the screen. For comparison, a repaint of the whole overlay at each size. The last line is
// the 4K drag step's median over the HD one's: a step that repainted the whole overlay would show
// as about 4.

#include "BenchSupport.h"
#include "KtBackGroundWidget.h"
#include "KtRulerWidget.h"
#include "ToolProcess.h"
#include "ToolScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <vector>

namespace {

constexpr int kSteps = 300;
constexpr int kWarmUp = 20;
constexpr int kWholeRepaints = 60;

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

void send(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Milliseconds until the overlay has painted after `act`.
double untilPainted(PaintCounter& counter, const std::function<void()>& act)
{
    const int before = counter.paints;
    QElapsedTimer timer;
    timer.start();
    act();
    while (counter.paints == before)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();  // the flush that follows the paint
    return timer.nsecsElapsed() / 1e6;
}

struct Figures
{
    double stepMedian = 0;
};

Figures measure(const QSize& screen, const QString& label, bool report = true)
{
    ToolScreen::Override fixed(QRect(QPoint(0, 0), screen));
    KtRulerWidget ruler;
    ruler.resetRuler();
    ruler.show();
    KtBackGroundWidget& overlay = *ruler.overlay();
    (void)QTest::qWaitForWindowExposed(&ruler);
    (void)QTest::qWaitForWindowExposed(&overlay);
    QTest::qWait(200);
    PaintCounter counter;
    overlay.installEventFilter(&counter);

    const QPoint start = ruler.pivot() + QPoint(10, 10);
    const int across = screen.width() * 6 / 10;
    send(ruler, QEvent::MouseMove, start, Qt::NoButton);
    send(ruler, QEvent::MouseButtonPress, start, Qt::LeftButton);
    std::vector<double> steps;
    for (int i = 1; i <= kSteps + kWarmUp; ++i) {
        const QPoint at = start + QPoint(across * i / (kSteps + kWarmUp), (i % 7) - 3);
        const double ms = untilPainted(counter, [&] { send(ruler, QEvent::MouseMove, at, Qt::LeftButton); });
        if (i > kWarmUp)
            steps.push_back(ms);
    }
    send(ruler, QEvent::MouseButtonRelease, start, Qt::NoButton);

    std::vector<double> whole;
    for (int i = 0; i < kWholeRepaints; ++i)
        whole.push_back(untilPainted(counter, [&] { overlay.update(); }));

    Figures figures;
    figures.stepMedian = Bench::percentile(steps, 0.5);
    if (!report)
        return figures;
    Bench::print(label + QStringLiteral("_drag_step_to_preview_p50_ms"), figures.stepMedian, 3);
    Bench::print(label + QStringLiteral("_drag_step_to_preview_p99_ms"), Bench::percentile(steps, 0.99), 3);
    Bench::print(label + QStringLiteral("_whole_overlay_repaint_p50_ms"), Bench::percentile(whole, 0.5), 3);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("kt.*.debug=false\nkt.*.info=false\nkt.*.warning=false"));
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        Bench::out() << "bench_overlay needs an X server: xvfb-run -a -s \"-screen 0 3840x2160x24\" bench_overlay\n";
        return 2;
    }
    // No board: the ruler's link gives up at once on a port where nothing listens.
    ToolProcess::setLinkPort(1);
    // A first round at each size warms the caches and the X server's pixmaps; it is not reported.
    measure(QSize(1920, 1080), QString(), false);
    measure(QSize(3840, 2160), QString(), false);
    const Figures hd = measure(QSize(1920, 1080), QStringLiteral("hd"));
    const Figures uhd = measure(QSize(3840, 2160), QStringLiteral("uhd"));
    Bench::print(QStringLiteral("ratio"), uhd.stepMedian / hd.stepMedian, 2);
    return 0;
}
