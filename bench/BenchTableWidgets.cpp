// One paint of the tables tool's open text colour panel (eight swatches and the eyedropper, each
// an SVG button, one of them marked) and of the table toolbar with two checked buttons, at
// 1920 x 1080 and at 3840 x 2160, each into an image of its size. The first paint of a fresh
// panel (its pictures read and recoloured) is given too. The last line is the slower median over
// a 16.7 ms frame.

#include "BenchSupport.h"
#include "KtTableToolbar.h"
#include "TextEditorSelectColorPanel.h"
#include "ToolScreen.h"
#include "ToolTableEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

constexpr int kPaints = 200;
constexpr int kWarmUp = 10;
constexpr double kFrameMs = 16.7;

double paintMs(QWidget& widget, QImage& image)
{
    QElapsedTimer timer;
    timer.start();
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return timer.nsecsElapsed() / 1e6;
}

double medianPaint(QWidget& widget)
{
    widget.ensurePolished();
    widget.adjustSize();
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < kPaints + kWarmUp; ++i) {
        const double ms = paintMs(widget, image);
        if (i >= kWarmUp)
            times.push_back(ms);
    }
    return Bench::percentile(times, 0.5);
}

double measure(const QSize& screen, const QString& label)
{
    ToolScreen::Override fixed(QRect(QPoint(0, 0), screen));
    const TableEnvironment environment = toolTableEnvironment();

    double first = 0;
    {
        TextEditorSelectColorPanel fresh(environment.colorPanels, QColor(255, 0, 0), false);
        fresh.adjustSize();
        QImage image(fresh.size(), QImage::Format_ARGB32_Premultiplied);
        first = paintMs(fresh, image);
    }
    TextEditorSelectColorPanel panel(environment.colorPanels, QColor(255, 0, 0), false);
    const double panelMs = medianPaint(panel);

    KtTableToolbar toolbar(environment, nullptr);
    toolbar.setFormatState(true, false, false, 0x84);
    const double toolbarMs = medianPaint(toolbar);

    Bench::print(label + QStringLiteral("_colour_panel_first_paint_ms"), first, 3);
    Bench::print(label + QStringLiteral("_colour_panel_paint_p50_ms"), panelMs, 3);
    Bench::print(label + QStringLiteral("_toolbar_paint_p50_ms"), toolbarMs, 3);
    return std::max(panelMs, toolbarMs);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    const double hd = measure(QSize(1920, 1080), QStringLiteral("hd"));
    const double uhd = measure(QSize(3840, 2160), QStringLiteral("uhd"));
    Bench::print(QStringLiteral("ratio"), std::max(hd, uhd) / kFrameMs, 3);
    return 0;
}
