// The screen tool programs' steps at 1920 x 1080 and at 3840 x 2160, each window painted into an
// image of its own size as the screen would get it: a paint of the magnifier with its lens at the
// screen's left edge (the lens picture built with black beyond the edge), a paint of the spotlight,
// and a step of the curtain's left handle (the pull, the curtain picture scaled anew to the
// narrower cover, the zones) with the paint that follows it. Runs on the offscreen platform. The last line is the
// slowest step's median over a 16.7 ms frame.

#include "BenchSupport.h"
#include "KtCurtainWidget.h"
#include "KtMagnifier.h"
#include "KtSpotLightWidget.h"
#include "ToolProcess.h"
#include "ToolScreen.h"

#include "platform/FakeScreenGrab.h"
#include "platform/FakeWindowMetrics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QMouseEvent>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kSteps = 120;
constexpr int kWarmUp = 10;
constexpr double kFrameMs = 16.7;

void send(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The median of `step`'s times in milliseconds, warm-up rounds left out.
double median(const std::function<void(int)>& step, const QString& name)
{
    std::vector<double> times;
    for (int i = 0; i < kSteps + kWarmUp; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        if (i >= kWarmUp)
            times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double p50 = Bench::percentile(times, 0.5);
    Bench::print(name + QStringLiteral("_p50_ms"), p50, 3);
    Bench::print(name + QStringLiteral("_p99_ms"), Bench::percentile(times, 0.99), 3);
    return p50;
}

void paintInto(QWidget& window, QImage& frame)
{
    window.render(&frame);
}

double magnifier(const QSize& screen, const QString& label)
{
    KtMagnifier window;
    window.initMagnifier();
    window.setGeometry(window.capturedScreen());
    // The lens drawn to the left edge: its picture is cut there and filled black beyond.
    const QPoint centre = window.lens().centre();
    send(window, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    send(window, QEvent::MouseMove, QPoint(screen.width() / 32, centre.y()), Qt::LeftButton);
    send(window, QEvent::MouseButtonRelease, QPoint(screen.width() / 32, centre.y()), Qt::NoButton);
    QImage frame(screen, QImage::Format_ARGB32_Premultiplied);
    return median([&](int) { paintInto(window, frame); }, label + QStringLiteral("_magnifier_paint_lens_on_edge"));
}

double spotlight(const QSize& screen, const QString& label)
{
    KtSpotLightWidget window;
    window.fitToDesktop();
    QImage frame(screen, QImage::Format_ARGB32_Premultiplied);
    return median([&](int) { paintInto(window, frame); }, label + QStringLiteral("_spotlight_paint"));
}

double curtain(const QSize& screen, const QString& label)
{
    KtCurtainWidget window;
    window.startPlacement();
    QImage frame(screen, QImage::Format_ARGB32_Premultiplied);
    // The left handle pulled right 2 px a step; the pointer stays on the handle as the window
    // moves under it.
    const QPoint handle(30, screen.height() / 2);
    send(window, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    const double step = median(
        [&](int) {
            send(window, QEvent::MouseMove, handle + QPoint(2, 0), Qt::LeftButton);
            paintInto(window, frame);
        },
        label + QStringLiteral("_curtain_handle_step"));
    send(window, QEvent::MouseButtonRelease, handle, Qt::NoButton);
    return step;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QLoggingCategory::setFilterRules(QStringLiteral("kt.*.debug=false\nkt.*.info=false\nkt.*.warning=false"));
    QApplication app(argc, argv);
    // No board: the links give up at once on a port where nothing listens.
    ToolProcess::setLinkPort(1);
    Platform::FakeScreenGrab desktop;
    Platform::FakeWindowMetrics composited;
    double slowest = 0;
    for (const auto& [size, label] : {std::make_pair(QSize(1920, 1080), QStringLiteral("hd")),
                                      std::make_pair(QSize(3840, 2160), QStringLiteral("uhd"))}) {
        ToolScreen::Override fixed(QRect(QPoint(0, 0), size));
        slowest = std::max({slowest, magnifier(size, label), spotlight(size, label), curtain(size, label)});
    }
    Bench::print(QStringLiteral("ratio"), slowest / kFrameMs, 2);
    return 0;
}
