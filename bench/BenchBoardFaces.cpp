// The board's clock and stopwatch faces over a 3840 x 2160 desktop: one step of a drag on the
// face's ring (the radius follows the pointer, back and forth between two sizes) and the paint of
// the whole window into an image of that size that follows it. Runs on the offscreen platform. The
// last line is the slower face's median over a 16.7 ms frame.

#include "BenchSupport.h"

#include "tools/timer/KtClock2.h"
#include "tools/timer/KtStopWatch2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFaceSteps = 120;
constexpr int kFaceWarmUp = 10;
const QSize kDesktop(3840, 2160);

void sendFace(QWidget& widget, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The median of one ring-drag step with its paint, in milliseconds.
template <typename Face>
double ringDrag(Face& face, const QString& name)
{
    face.resize(kDesktop);
    QImage frame(kDesktop, QImage::Format_ARGB32_Premultiplied);
    const QPoint centre = face.centre();
    // On the ring, a little inside its outer edge.
    sendFace(face, QEvent::MouseButtonPress, centre + QPoint(int(face.radius()) - 4, 0));
    std::vector<double> times;
    for (int i = 0; i < kFaceSteps + kFaceWarmUp; ++i) {
        const int reach = i % 2 == 0 ? 230 : 180;
        frame.fill(Qt::transparent);
        QElapsedTimer timer;
        timer.start();
        sendFace(face, QEvent::MouseMove, centre + QPoint(reach, 0));
        face.render(&frame);
        if (i >= kFaceWarmUp)
            times.push_back(timer.nsecsElapsed() / 1e6);
    }
    sendFace(face, QEvent::MouseButtonRelease, centre);
    const double p50 = Bench::percentile(times, 0.5);
    Bench::print(name + QStringLiteral("_radius"), face.radius(), 0);
    Bench::print(name + QStringLiteral("_p50_ms"), p50, 3);
    Bench::print(name + QStringLiteral("_p99_ms"), Bench::percentile(times, 0.99), 3);
    return p50;
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    KtClock2 clock(nullptr);
    KtStopWatch2 stopwatch(nullptr);
    const double slowest = std::max(ringDrag(clock, QStringLiteral("clock_ring_step")),
                                    ringDrag(stopwatch, QStringLiteral("stopwatch_ring_step")));
    Bench::print(QStringLiteral("ratio"), slowest / Bench::kFrameMs, 2);
    return 0;
}
