/*
 * Works out the measures of the frameless dialogs and paints them. A dialog's paint handler picks
 * a Metrics with mixIn, msgBox or widgetBase and hands it to paint, which builds one rounded path
 * and uses it for the body, the outline and the band. No state is kept between paints.
 */
#include "KtPanelLook.h"

#include "KtMeasuredScreen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace KtPanelLook {
namespace {

constexpr int kDesignHeight = 1080;

// The band of a scaled dialog: its gradient ends at design x fh and it is one pixel taller than
// the truncated end, both left at the design value on screens lower than the design.
void scaleBand(Metrics& m, KtScreenGroup group, int designEnd)
{
    const QRect screen = KtMeasuredScreen::rect(group);
    // Returns with m untouched, so the caller must have put the design values in it beforehand, as
    // widgetBase does with 30 and 31.
    if (screen.height() < kDesignHeight)
        return;
    const float fh = KtMeasuredScreen::factors(group).height;
    m.bandGradientEnd = KtScaleRule::scaledF(designEnd, fh);
    // With a design end of 25 and a factor of 1.5, the gradient ends at 37.5 and the band is 37 +
    // 1 = 38 pixels high.
    m.bandHeight = KtScaleRule::scaled(designEnd, fh) + 1;
}

} // namespace

QPainterPath roundedBody(const QRectF& rect, qreal radius)
{
    QPainterPath body;
    body.addRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
    return body;
}

QLinearGradient bodyGradient(qreal bottom)
{
    QLinearGradient gradient(0, 0, 0, bottom);
    gradient.setColorAt(0, QColor(236, 240, 244));
    gradient.setColorAt(1, QColor(203, 215, 221));
    return gradient;
}

void fillBand(QPainter& painter, const QPainterPath& body, qreal height, qreal gradientEnd, const QColor& edge,
              const QColor& middle)
{
    QPainterPath band;
    band.addRect(QRectF(0, 0, body.boundingRect().right(), height));
    QLinearGradient gradient(0, 0, 0, gradientEnd);
    gradient.setColorAt(0, edge);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1, edge);
    // The intersection cuts the rectangle to the rounded corners. Rows below gradientEnd keep the
    // edge colour.
    painter.fillPath(band.intersected(body), gradient);
}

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
    m.bandGradientEnd = 30;
    m.bandHeight = 31;
    const float f = KtMeasuredScreen::factors(KtScreenGroup::WidgetBase).single;
    // Smaller factors keep the outline at 2 and the corners at 8, so neither shrinks.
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

    const QPainterPath body = roundedBody(QRectF(0, 0, w, h), metrics.cornerRadius);
    painter.fillPath(body, bodyGradient(h));
    painter.strokePath(body, QPen(kOutline, metrics.penWidth));
    // Painted last, so the band covers the outline along the top.
    fillBand(painter, body, metrics.bandHeight, metrics.bandGradientEnd, Qt::black, Qt::black);
}

} // namespace KtPanelLook
