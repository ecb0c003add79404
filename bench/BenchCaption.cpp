// The scrolling caption's tick on a 3840-wide band (3840 x 2160 screen): one scroll step with the
// repaint it brings, the window painted into an image of its own size as the screen would get it,
// once with the frame and once with only the text (and the mask that then follows each step where
// no compositing manager runs). Runs on the offscreen platform. The last line is the slower step's
// median over the 10 ms tick of the fastest speed.

#include "BenchSupport.h"
#include "KtSubtitleRoll.h"
#include "ToolProcess.h"
#include "ToolScreen.h"

#include "platform/FakeWindowMetrics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

constexpr int kSteps = 200;
constexpr int kWarmUp = 10;
constexpr double kTickMs = 10.0;

double stepMedian(KtSubtitleRoll& window, const QString& name)
{
    QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < kSteps + kWarmUp; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.scrollCaption();
        frame.fill(Qt::transparent);
        window.render(&frame);
        if (i >= kWarmUp)
            times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double p50 = Bench::percentile(times, 0.5);
    Bench::print(name + QStringLiteral("_p50_ms"), p50, 3);
    Bench::print(name + QStringLiteral("_p99_ms"), Bench::percentile(times, 0.99), 3);
    return p50;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QLoggingCategory::setFilterRules(QStringLiteral("kt.*.debug=false\nkt.*.info=false\nkt.*.warning=false"));
    QApplication app(argc, argv);
    // No board: the link gives up at once on a port where nothing listens.
    ToolProcess::setLinkPort(1);
    Platform::FakeWindowMetrics metrics;
    ToolScreen::Override screen(QRect(0, 0, 3840, 2160));
    KtSubtitleRoll window;
    window.timer()->stop();
    window.show();
    QCoreApplication::processEvents();
    const double framed = stepMedian(window, QStringLiteral("uhd_caption_step_framed"));
    metrics.compositing = false;
    window.on_hideBoarder_slot();
    const double textOnly = stepMedian(window, QStringLiteral("uhd_caption_step_text_only_masked"));
    Bench::print(QStringLiteral("ratio"), std::max(framed, textOnly) / kTickMs, 3);
    return 0;
}
