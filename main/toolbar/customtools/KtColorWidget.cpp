/*
 * Paints the rounded colour strip of the preview. setBand() turns an item count into a pixel
 * width, stores it with the colour and requests a repaint; paintEvent() centres a strip of that
 * width and fills it.
 */
#include "toolbar/customtools/KtColorWidget.h"

#include "utils/ScreenScale.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kItemWidth = 67;
constexpr int kSpacersWidth = 134;
constexpr int kColorCornerRadius = 30;
constexpr int kColorCaptionHeight = 35;
constexpr int kTop = 3;

} // namespace

KtColorWidget::KtColorWidget(QWidget* parent)
    : Kt4KWidget(parent)
{
}

void KtColorWidget::setBand(int itemCount, const QColor& colour)
{
    m_colour = colour;
    const double factor = g_screenRect.isEmpty() ? 1.0 : qMax(1.0, g_screenRect.width() / 1920.0);
    // The 134 pixels taken off equal two items, so the spacers add no width: three tools and two
    // spacers give 5 * 67 - 134 = 201 pixels, or 402 on a screen 3840 wide. Screens below 1920
    // keep the factor 1.
    m_bandWidth = static_cast<int>((itemCount * kItemWidth - kSpacersWidth) * factor);
    update();
}

void KtColorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The radii grow with the screen factors but never fall below 30 pixels.
    const qreal rx = qMax<qreal>(kColorCornerRadius, kColorCornerRadius * getScreenWidthFactor());
    const qreal ry = qMax<qreal>(kColorCornerRadius, kColorCornerRadius * getScreenHeightFactor());
    const qreal left = (width() - m_bandWidth) / 2;
    const qreal right = left + m_bandWidth;
    const qreal top = kTop;
    const qreal bottom = static_cast<int>(height() - kColorCaptionHeight * getScreenHeightFactor()) + kTop;
    QPainterPath band;
    band.moveTo(right - rx, top);
    band.lineTo(left + rx, top);
    band.quadTo(left, top, left, top + ry);
    band.lineTo(left, bottom - ry);
    band.quadTo(left, bottom, left + rx, bottom);
    band.lineTo(right - rx, bottom);
    band.quadTo(right, bottom, right, bottom - ry);
    band.lineTo(right, top + ry);
    band.quadTo(right, top, right - rx, top);
    band.closeSubpath();
    painter.fillPath(band, m_colour);
    // The translucent colour is laid down twice, as on the toolbar.
    QLinearGradient gradient(QPointF(left, top), QPointF(right, bottom));
    // Both stops hold the same colour, so this second layer is flat. At the default alpha of 50,
    // two layers cover about as much as one of alpha 90.
    gradient.setColorAt(0, m_colour);
    gradient.setColorAt(0.9, m_colour);
    painter.setBrush(gradient);
    painter.drawPath(band);
}
