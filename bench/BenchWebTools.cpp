// The web-page tools' start: from the window's construction to the end of its page's first load,
// for the chart, chemistry and function-plot pages of the program folder, and for an empty page in
// the chart's window beside them. Each window is made, loads and is destroyed in turn. Runs on the
// offscreen platform at 1920 x 1080. A page that fails to load, or does not finish within 30 s,
// stops the benchmark. The last line is the slowest tool page's median over the second a teacher
// waits for a tool window before taking it for stuck.

#include "BenchSupport.h"
#include "TSWebView.h"
#include "ToolChart.h"
#include "ToolChemistry.h"
#include "ToolFunction.h"
#include "ToolProcess.h"
#include "ToolScreen.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRounds = 20;
constexpr int kWarmUp = 3;
constexpr int kLoadLimitMs = 30000;
constexpr double kOpenLimitMs = 1000;

using MakeWindow = std::function<std::unique_ptr<WebToolWindow>()>;

// Milliseconds from the construction to the first loadFinished; the benchmark stops when the load
// failed or did not finish.
double firstLoad(const QString& name, const MakeWindow& make)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<WebToolWindow> window = make();
    QEventLoop loop;
    bool finished = false;
    bool loaded = false;
    QObject::connect(window->view(), &QWebView::loadFinished, &loop, [&](bool ok) {
        finished = true;
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(kLoadLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!finished)
        Bench::stop(QStringLiteral("the %1 page did not finish loading within %2 s").arg(name).arg(kLoadLimitMs / 1000));
    if (!loaded)
        Bench::stop(QStringLiteral("the %1 page failed to load").arg(name));
    return ms;
}

double median(const QString& name, const MakeWindow& make)
{
    std::vector<double> times;
    for (int i = 0; i < kRounds + kWarmUp; ++i) {
        const double ms = firstLoad(name, make);
        if (i >= kWarmUp)
            times.push_back(ms);
    }
    const double p50 = Bench::percentile(times, 0.5);
    Bench::print(name + QStringLiteral("_first_load_p50_ms"), p50, 2);
    Bench::print(name + QStringLiteral("_first_load_p90_ms"), Bench::percentile(times, 0.9), 2);
    return p50;
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    // Each window says once that it has no board to link to.
    QLoggingCategory::setFilterRules(QStringLiteral("kt.*.debug=false\nkt.*.info=false\nkt.tools.common.warning=false"));
    QApplication app(argc, argv);
    const ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    // No board to link to: the link gives up at once.
    ToolProcess::setLinkPort(1);
    Platform::setProgramFolder(QStringLiteral(KT_PROGRAM_DIR));
    const QString language = QStringLiteral("1033");

    QTemporaryDir dir;
    QFile empty(dir.filePath(QStringLiteral("index.html")));
    if (!empty.open(QIODevice::WriteOnly) || empty.write("<html><body></body></html>") < 0)
        return 1;
    empty.close();
    WebToolConfig emptyPage;
    emptyPage.folderPath = dir.path();
    emptyPage.pagePath = empty.fileName();
    emptyPage.source = QStringLiteral("index.html");
    emptyPage.pageWidth = 800;
    emptyPage.pageHeight = 600;

    const auto config = [](unsigned type) { return KtWebkitsTool::instance()->readWidgetConfig(type); };
    const WebToolConfig chart = config(KtWebkitsTool::Chart);
    const WebToolConfig chemistry = config(KtWebkitsTool::Chemistry);
    const WebToolConfig function = config(KtWebkitsTool::Function);
    if (chart.pagePath.isEmpty() || chemistry.pagePath.isEmpty() || function.pagePath.isEmpty()) {
        Bench::out() << "The pages are not in " << KT_PROGRAM_DIR << "/Data: build the program folder first." << Qt::endl;
        return 1;
    }

    median(QStringLiteral("empty_page"), [&] { return std::make_unique<ToolChart>(emptyPage, language); });
    const double chartMs = median(QStringLiteral("chart"), [&] { return std::make_unique<ToolChart>(chart, language); });
    const double chemistryMs =
        median(QStringLiteral("chemistry"), [&] { return std::make_unique<ToolChemistry>(chemistry, language); });
    const double functionMs =
        median(QStringLiteral("function"), [&] { return std::make_unique<ToolFunction>(function, language); });
    Bench::print(QStringLiteral("ratio"), std::max({chartMs, chemistryMs, functionMs}) / kOpenLimitMs, 3);
    return 0;
}
