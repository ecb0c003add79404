// One full paint of the running nine-point calibration screen (background, message, the nine
// targets, three of them taken, the ring with its frame picture, the Close, Reset and Recovery
// buttons), painted into an image of the screen's size as the screen would get it, at 1920 x 1080
// and at 3840 x 2160. Offscreen, the frame not connected (its commands return at once). A full
// paint is what the screen pays when a press, a release or a report of the frame asks for one;
// an animation step repaints only the ring's part (*_ring_step_*: the screen's painter through
// its steps, each painting the part it names, clipped to it, into the same image). The last line
// is the larger of the 3840 x 2160 full paint's and ring step's medians over a frame (16.7 ms): a
// paint that takes more than a frame shows as a stutter of the ring.

#include "BenchSupport.h"

#include "hotkey/gui/CalibrateWidget.h"

#include "ToolScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>
#include <vector>

namespace {

constexpr int kPaints = 100;
constexpr int kWarmUp = 10;

double paintMedian(const QSize& size, const QString& label)
{
    const ToolScreen::Override screen(QRect(QPoint(0, 0), size));
    CalibrateWidget widget;
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.resize(size);
    widget.layoutTargets();
    widget.beginCalibration();
    widget.setTimingsForTest(0, 0, 100);
    // Three targets taken: the dots and crosses in both colours.
    for (int i = 0; i < 3; ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
        while (widget.currentTarget() == i)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &release);
    }
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < kPaints + kWarmUp; ++i) {
        QElapsedTimer timer;
        timer.start();
        widget.render(&frame);
        if (i >= kWarmUp)
            times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double p50 = Bench::percentile(times, 0.5);
    Bench::print(label + QStringLiteral("_paint_p50_ms"), p50, 3);
    Bench::print(label + QStringLiteral("_paint_p99_ms"), Bench::percentile(times, 0.99), 3);

    // The animation's steps about the current target, as the screen's timer runs them.
    CalibrationScreenPainter painter;
    CalibrationScreenPainter::Scene scene;
    scene.window = widget.rect();
    scene.message = widget.instruction();
    scene.messageRect = widget.messageRect();
    CalibrationTarget targets[CalibrateWidget::kMaxTargets];
    for (int i = 0; i < widget.targetCount(); ++i)
        targets[i] = widget.target(i);
    scene.targets = targets;
    scene.targetCount = widget.targetCount();
    scene.current = widget.currentTarget();
    {
        QPainter first(&frame);
        painter.paint(first, scene);
    }
    const QPoint centre = CalibrationScreenPainter::centreOf(targets, scene.targetCount, scene.current);
    std::vector<double> steps;
    for (int i = 0; i < kPaints + kWarmUp; ++i) {
        QElapsedTimer timer;
        timer.start();
        painter.tick(centre, [&](const QRect& area) {
            QPainter step(&frame);
            step.setClipRect(area);
            painter.paint(step, scene);
        });
        if (i >= kWarmUp)
            steps.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double step50 = Bench::percentile(steps, 0.5);
    Bench::print(label + QStringLiteral("_ring_step_p50_ms"), step50, 3);
    Bench::print(label + QStringLiteral("_ring_step_p99_ms"), Bench::percentile(steps, 0.99), 3);
    return std::max(p50, step50);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    paintMedian(QSize(1920, 1080), QStringLiteral("calibration_1920x1080"));
    const double large = paintMedian(QSize(3840, 2160), QStringLiteral("calibration_3840x2160"));
    Bench::print(QStringLiteral("ratio"), large / Bench::kFrameMs, 3);
    return 0;
}
