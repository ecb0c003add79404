// The board's screen tools on one 1920 x 1080 screen and on two 3840 x 2160 screens side by side,
// each window painted into an image of the whole desktop's size as the screen would get it: a paint
// of the magnifier with its lens past the desktop's left edge (the lens picture built with black
// beyond it), a paint of the spotlight, and a step of the curtain's left handle (the pull over the
// whole desktop, the zones; the picture is scaled at the release only) with the paint that follows
// into an image.
// Each case is one function of the desktop, listed in kCases. Runs on the offscreen platform. The
// last line is the slowest case's median over a 16.7 ms frame.

#include "BenchSupport.h"

#include "canvas/Board.h"
#include "tools/curtain/KtCurtainWidget.h"
#include "tools/screen/KtMagnifier.h"
#include "tools/spotlight/KtSpotLightWidget.h"
#include "utils/ScreenScale.h"

#include "ToolScreen.h"

#include "platform/FakeScreenGrab.h"
#include "platform/FakeWindowMetrics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <functional>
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

double magnifierPaintLensOnEdge(const Desktop& desktop, const QString& name)
{
    KtMagnifier window;
    window.setGeometry(QRect(QPoint(0, 0), desktop.size()));
    window.grab();
    // The lens dragged past the left edge: its picture is cut there and filled black beyond.
    const QPoint centre = window.lens().centre();
    const QPoint edge(-desktop.screen.width() / 64, centre.y());
    sendPointer(window, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    sendPointer(window, QEvent::MouseMove, edge, Qt::LeftButton);
    sendPointer(window, QEvent::MouseButtonRelease, edge, Qt::NoButton);
    QImage frame(desktop.size(), QImage::Format_ARGB32_Premultiplied);
    return median([&] { window.render(&frame); }, name);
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

using Case = std::function<double(const Desktop&, const QString&)>;
const std::vector<std::pair<QString, Case>> kCases = {
    {QStringLiteral("magnifier_paint_lens_on_edge"), magnifierPaintLensOnEdge},
    {QStringLiteral("spotlight_paint"), spotlightPaint},
    {QStringLiteral("curtain_handle_step"), curtainHandleStep},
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
