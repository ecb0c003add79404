/*
 * Paints a colour entry or an add button and turns left presses into signals. Painting and hit
 * testing branch on the same public flags and scale their offsets by the same two factors, which
 * the constructor reads once. A changed flag therefore affects the next press at once, but shows
 * only after a repaint.
 */
#include "hotkey/UIBase/QWidgetwithDelete.h"

#include "hotkey/CommonUtils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

int t(qreal v)
{
    // Cuts the fraction off toward zero: 45 * 1.25 = 56.25 gives 56.
    return int(v);
}

// A rounded rectangle whose one corner percentage is evened out on the longer side, so that the
// corners come out circular.
QPainterPath roundRect(const QRectF& r, int percentage)
{
    // Qt takes these as percentages of half of each side. For 100 by 50 at 20 %, xRound drops to
    // 10, and both radii come out as 5.
    int xRound = percentage;
    int yRound = percentage;
    if (r.width() > r.height())
        xRound = int(percentage * r.height() / r.width());
    else if (r.height() > r.width())
        yRound = int(percentage * r.width() / r.height());
    QPainterPath path;
    path.addRoundedRect(r, xRound, yRound, Qt::RelativeSize);
    return path;
}

} // namespace

QWidgetwithDelete::QWidgetwithDelete(QWidget* parent)
    : QWidget(parent)
{
    const ServerScreenFactors factors = screenScaleFactors();
    m_fx = factors.width;
    m_fy = factors.height;
    setMinimumSize(t(45 * m_fx), 20);
    setMouseTracking(true);
}

void QWidgetwithDelete::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const int W = width();
    const int H = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (isAddButton) {
        // The last two arguments are a width and a height, so the block is inset at the left and
        // top only and reaches the right and bottom edges.
        const QRectF block(t(4 * m_fx), t(8 * m_fy), W - t(4 * m_fx), H - t(8 * m_fy));
        painter.fillPath(roundRect(block, t(20 * m_fx)), QColor(Qt::gray));
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Half the block's insets, because its centre lies that far right of and below the
        // widget's centre.
        const int x0 = t(2 * m_fx);
        const int y0 = t(4 * m_fy);
        painter.drawLine(x0 + t(W / 4.0), y0 + t(H / 2.0), x0 + t(3 * W / 4.0), y0 + t(H / 2.0));
        painter.drawLine(x0 + t(W / 2.0), y0 + t(H / 4.0), x0 + t(W / 2.0), y0 + t(3 * H / 4.0));
        return;
    }
    const QRect swatch(t(8 * m_fx), t(8 * m_fy), W - t(8 * m_fx), H - t(8 * m_fy));
    const int corner = t(20 * m_fx);
    if (color.isValid())
        painter.fillPath(roundRect(swatch, corner), color);
    painter.setPen(QPen(QColor(230, 230, 230), m_fx, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath outline;
    outline.addRoundedRect(swatch, corner, corner, Qt::RelativeSize);
    painter.drawPath(outline);
    if (!showDelete)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    // Drawn after the swatch so that the mark lies on top where the two overlap.
    painter.drawEllipse(QRectF(0, 0, 16 * m_fx, 16 * m_fx));
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    const int side = t(16 * m_fx);
    painter.drawEllipse(QRect(0, 0, side, side));
    painter.drawLine(t(4 * m_fx), t(8 * m_fy), t(12 * m_fx), t(8 * m_fy));
}

void QWidgetwithDelete::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Whole pixels, a half going up, compared with the real products.
    const int x = event->pos().x();
    const int y = event->pos().y();
    if (isAddButton) {
        // The bare left and top margins do not react: at a factor of 1, x = 4 is ignored and x = 5
        // can add.
        if (x > 4 * m_fx && y > 8 * m_fy)
            emit addSignal(parentWidget());
        return;
    }
    // Tested before the swatch because the areas overlap: at a factor of 1, a press at (10, 10)
    // lies in both and deletes. With the mark hidden, the same press is a click.
    if (showDelete && x < 16 * m_fx && y < 16 * m_fy) {
        emit deleteSignal(parentWidget());
        return;
    }
    if (x > 8 * m_fx && y > 8 * m_fy)
        emit clickSignal();
}
