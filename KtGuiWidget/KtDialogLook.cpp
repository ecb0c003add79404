/*
 * Each kind's function fills a Metrics from its defaults and, where it scales, from the measured
 * screen; paint() then draws the body, the outline and the band from those measures.
 */
#include "KtDialogLook.h"

#include "KtMeasuredScreen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace KtDialogLook {
namespace {

constexpr int kDesignHeight = 1080;

// The band of a scaled dialog: its gradient ends at design x fh and it is one pixel taller than
// the truncated end, both left at the design value on screens lower than the design.
void scaleBand(Metrics& m, KtScreenGroup group, int designEnd)
{
    const QRect screen = KtMeasuredScreen::rect(group);
    if (screen.height() < kDesignHeight)
        return;
    const float fh = KtMeasuredScreen::factors(group).height;
    m.bandGradientEnd = KtScaleRule::scaledF(designEnd, fh);
    // With a designEnd of 25 and a factor of 1.5, the gradient ends at 37.5 and the band is 37 + 1
    // = 38 pixels tall.
    m.bandHeight = KtScaleRule::scaled(designEnd, fh) + 1;
}

} // namespace

Metrics mixIn()
{
    return Metrics();
}

Metrics msgBox()
{
    Metrics m;
    scaleBand(m, KtScreenGroup::MsgBox, 25);
    return m;
}

Metrics widgetBase()
{
    Metrics m;
    // Set before scaleBand(), which returns without touching them on a screen lower than 1080.
    m.bandGradientEnd = 30;
    m.bandHeight = 31;
    const float f = KtMeasuredScreen::factors(KtScreenGroup::WidgetBase).single;
    // Outline and corners only grow: a factor of 1 or less keeps the defaults of 2 and 8.
    if (f > 1) {
        m.penWidth = KtScaleRule::scaled(2, f);
        m.cornerRadius = KtScaleRule::scaledF(8, f);
    }
    scaleBand(m, KtScreenGroup::WidgetBase, 30);
    return m;
}

void paint(QWidget* host, const Metrics& metrics)
{
    const int w = host->width();
    const int h = host->height();
    QPainter painter(host);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, w, h), metrics.cornerRadius, metrics.cornerRadius, Qt::AbsoluteSize);
    QLinearGradient bodyGradient(0, 0, 0, h);
    bodyGradient.setColorAt(0, QColor(236, 240, 244));
    bodyGradient.setColorAt(1, QColor(203, 215, 221));
    painter.fillPath(body, bodyGradient);
    // The stroke is centred on the widget's edge, so its outer half is clipped: along the sides a
    // pen of 2 shows about 1 pixel.
    painter.strokePath(body, QPen(QColor(179, 196, 204), metrics.penWidth));

    QPainterPath band;
    band.addRect(QRectF(0, 0, w, metrics.bandHeight));
    QLinearGradient bandGradient(0, 0, 0, metrics.bandGradientEnd);
    for (const qreal stop : {0.0, 0.5, 1.0})
        bandGradient.setColorAt(stop, Qt::black);
    // Drawn last, so the band covers the outline along the top.
    painter.fillPath(band.intersected(body), bandGradient);
}

} // namespace KtDialogLook
