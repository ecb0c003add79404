// The board's screen tools on one 1920 x 1080 screen and on two 3840 x 2160 screens side by side,
// as the screen gets them: a step of the magnifier's lens dragged along the desktop's left edge,
// past it (the lens picture built anew with black beyond the edge), with the repaint the step asks
// for processed on the shown window; a paint of the spotlight into an image of the desktop's size;
// a step of the curtain's left handle (the pull over the whole desktop, the zones; the picture is
// scaled at the release only) with the paint that follows into an image; and a scroll step of the
// caption across the whole desktop with the repaint it brings, painted into an image of the band's
// size, as the caption program's benchmark does. A paint of the whole
// magnifier window (what an expose of all of it costs) is printed too, outside the ratio.
// Each case is one function of the desktop, listed in kCases. Runs on the offscreen platform. The
// last line is the slowest case's median over a 16.7 ms frame.

#include "BenchSupport.h"

#include "canvas/Board.h"
#include "tools/curtain/KtCurtainWidget.h"
#include "tools/screen/KtMagnifier.h"
#include "tools/screen/KtSubtitleRoll.h"
#include "tools/spotlight/KtSpotLightWidget.h"
#include "utils/ScreenScale.h"

#include "ToolScreen.h"

#include "platform/FakeScreenGrab.h"
#include "platform/FakeWindowMetrics.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int kSteps = 120;
constexpr int kWarmUp = 10;

// The screens side by side; the first is the board's design screen.
struct Desktop
{
    QSize screen;
    int count;
    QString label;

    QSize size() const { return QSize(screen.width() * count, screen.height()); }
};

void sendPointer(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The median of `step`'s times in milliseconds, warm-up rounds left out; prints it and the p99.
double median(const std::function<void()>& step, const QString& name)
{
    std::vector<double> times;
    for (int i = 0; i < kSteps + kWarmUp; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        if (i >= kWarmUp)
            times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double p50 = Bench::percentile(times, 0.5);
    Bench::print(name + QStringLiteral("_p50_ms"), p50, 3);
    Bench::print(name + QStringLiteral("_p99_ms"), Bench::percentile(times, 0.99), 3);
    return p50;
}

// The area of the window's own paints (not its children's) since the last take.
class PaintWatch : public QObject
{
public:
    qint64 take() { return std::exchange(m_area, 0); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect& part : static_cast<QPaintEvent*>(event)->region())
                m_area += qint64(part.width()) * part.height();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    qint64 m_area = 0;
};

// Has the window system deliver what is pending: the update a step asked for, painted and flushed.
void processPaints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double magnifierDragStepOnEdge(const Desktop& desktop, const QString& name)
{
    KtMagnifier window;
    // Shown at the whole desktop's size, as full screen over it: the offscreen platform's own
    // screen is smaller.
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(QRect(QPoint(0, 0), desktop.size()));
    window.show();
    for (QElapsedTimer shown; !window.windowHandle()->isExposed() && shown.elapsed() < 10000;)
        processPaints();
    processPaints();
    if (!window.windowHandle()->isExposed() || !window.backingStore()) {
        std::fprintf(stderr, "the magnifier window was not shown\n");
        std::exit(1);
    }
    PaintWatch paints;
    window.installEventFilter(&paints);
    // The lens dragged past the left edge, then along it 4 px a step, up and down.
    const QPoint centre = window.lens().centre();
    const QPoint edge(-desktop.screen.width() / 64, centre.y());
    sendPointer(window, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    sendPointer(window, QEvent::MouseMove, edge, Qt::LeftButton);
    processPaints();
    paints.take();
    int step = 0;
    qint64 painted = 0;
    const double p50 = median(
        [&] {
            const int along = step++ % 100;
            sendPointer(window, QEvent::MouseMove, edge + QPoint(0, 4 * std::min(along, 100 - along) - 100),
                        Qt::LeftButton);
            processPaints();
            const qint64 area = paints.take();
            if (area == 0) {
                std::fprintf(stderr, "a lens step was not painted\n");
                std::exit(1);
            }
            painted = std::max(painted, area);
        },
        name);
    sendPointer(window, QEvent::MouseButtonRelease, window.lens().centre(), Qt::NoButton);
    processPaints();
    // The largest step's repaint as a share of the window.
    Bench::print(name + QStringLiteral("_painted_share"),
                 double(painted) / (qint64(desktop.size().width()) * desktop.size().height()), 3);
    // The whole window painted, into an image of the backing store's format, as an expose of all
    // of it (the window shown, a dark background switched) would be. Not a step of the drag.
    const QImage* store = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    QImage frame(desktop.size(), store ? store->format() : QImage::Format_RGB32);
    median([&] { window.render(&frame); }, desktop.label + QStringLiteral("_magnifier_full_paint"));
    return p50;
}

double spotlightPaint(const Desktop& desktop, const QString& name)
{
    KtSpotLightWidget window(0, 0, nullptr);
    QImage frame(desktop.size(), QImage::Format_ARGB32_Premultiplied);
    return median([&] { window.render(&frame); }, name);
}

double curtainHandleStep(const Desktop& desktop, const QString& name)
{
    // Not shown, as in the curtain program's benchmark: the offscreen platform would add a backing
    // store made anew at each step's resize, which is the platform's cost, not the curtain's.
    KtCurtainWidget window(desktop.size().width(), desktop.size().height(), nullptr);
    QImage frame(desktop.size(), QImage::Format_ARGB32_Premultiplied);
    // The left handle pulled right 2 px a step; the pointer stays on the handle as the window
    // moves under it.
    const QPoint handle(30, desktop.screen.height() / 2);
    sendPointer(window, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    const double step = median(
        [&] {
            sendPointer(window, QEvent::MouseMove, handle + QPoint(2, 0), Qt::LeftButton);
            window.render(&frame);
        },
        name);
    sendPointer(window, QEvent::MouseButtonRelease, handle, Qt::NoButton);
    return step;
}

double captionStep(const Desktop&, const QString& name)
{
    // Shown, its timer stopped: each step is the timer's tick, the text one step to the left.
    KtSubtitleRoll window;
    window.scrollTimer()->stop();
    window.show();
    QCoreApplication::processEvents();
    QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
    return median(
        [&] {
            window.scrollCaption();
            frame.fill(Qt::transparent);
            window.render(&frame);
        },
        name);
}

using Case = std::function<double(const Desktop&, const QString&)>;
const std::vector<std::pair<QString, Case>> kCases = {
    {QStringLiteral("magnifier_drag_step_on_edge"), magnifierDragStepOnEdge},
    {QStringLiteral("spotlight_paint"), spotlightPaint},
    {QStringLiteral("curtain_handle_step"), curtainHandleStep},
    {QStringLiteral("caption_step"), captionStep},
};

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    Platform::FakeScreenGrab grab;
    Platform::FakeWindowMetrics composited;
    const Desktop desktops[] = {{QSize(1920, 1080), 1, QStringLiteral("one_hd")},
                                {QSize(3840, 2160), 2, QStringLiteral("two_uhd")}};
    double slowest = 0;
    for (const Desktop& desktop : desktops) {
        const QRect first(QPoint(0, 0), desktop.screen);
        ToolScreen::Override screens(first, 96, first, QRect(QPoint(0, 0), desktop.size()));
        g_screenRect = first;
        for (const auto& [name, run] : kCases)
            slowest = std::max(slowest, run(desktop, desktop.label + QLatin1Char('_') + name));
    }
    Bench::print(QStringLiteral("ratio"), slowest / Bench::kFrameMs, 2);
    return 0;
}
