#include "widget/KtWidget.h"

#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

using KtScaleRule::scaled;
using KtScaleRule::scaledF;

namespace {

const QColor kTitleColour(18, 13, 12);

// Rounded top corners, square bottom corners, from the top edge down to `bottom`.
QPainterPath titlePath(qreal w, qreal rx, qreal ry, qreal bottom)
{
    QPainterPath path;
    path.moveTo(w - rx, 0);
    path.lineTo(rx, 0);
    path.quadTo(0, 0, 0, ry);
    path.lineTo(0, bottom);
    path.quadTo(0, bottom, rx, bottom);
    path.lineTo(w, bottom);
    path.quadTo(w, bottom, w, bottom - ry);
    path.lineTo(w, ry);
    path.quadTo(w, 0, w - rx, 0);
    return path;
}

// Square top corners at `top`, rounded bottom corners at `bottom`.
QPainterPath bodyPath(qreal w, qreal rx, qreal ry, qreal top, qreal bottom)
{
    QPainterPath path;
    path.moveTo(w - rx, top);
    path.lineTo(0, top);
    path.quadTo(0, top, 0, top + ry);
    path.lineTo(0, bottom - ry);
    path.quadTo(0, bottom, rx, bottom);
    path.lineTo(w - rx, bottom);
    path.quadTo(w, bottom, w, bottom - ry);
    path.lineTo(w, top);
    path.quadTo(w, top, w - rx, top);
    return path;
}

QLinearGradient solidGradient(const QPointF& from, const QPointF& to, const QColor& colour)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, colour);
    return gradient;
}

} // namespace

KtWidget::KtWidget(QWidget* parent)
    : QWidget(parent)
{
}

void KtWidget::setTitle(const QString& title)
{
    m_title = title;
}

void KtWidget::setTitleAlignment(int alignment)
{
    m_titleAlignment = alignment;
}

void KtWidget::setColor(const QColor& color)
{
    m_color = color;
}

void KtWidget::paintEvent(QPaintEvent*)
{
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    const qreal w = width();
    const qreal h = height();
    const qreal rx = scaledF(8, fw);
    const qreal ry = scaledF(8, fh);
    const int band = scaled(35, fh);
    const int titleBottom = scaled(58, fh);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The title part reaches below the band, under the body: it shows only where the panel
    // colour is not opaque.
    const QPainterPath title = titlePath(w, rx, ry, titleBottom);
    painter.save();
    painter.setBrush(solidGradient(QPointF(0, 0), QPointF(0, h), kTitleColour));
    painter.fillPath(title, kTitleColour);
    painter.drawPath(title);
    painter.restore();

    painter.save();
    const qreal bodyBottom = int(h - scaledF(35, fh)) + band;
    const QPainterPath body = bodyPath(w, rx, ry, band, bodyBottom);
    painter.setBrush(solidGradient(QPointF(0, band), QPointF(w, bodyBottom), m_color));
    painter.fillPath(body, m_color);
    painter.drawPath(body);
    painter.restore();

    QPainterPath bandRect;
    bandRect.addRect(QRectF(0, 0, w, scaledF(35, fh)));
    QLinearGradient black(QPointF(0, 0), QPointF(0, 35));
    for (const qreal stop : {0.0, 0.5, 1.0})
        black.setColorAt(stop, Qt::black);
    painter.fillPath(bandRect.intersected(title), black);

    painter.setPen(QPen(Qt::white, 2));
    painter.setFont(KtFont(QStringLiteral("Arial"), 12, 75, false));
    const QRectF titleRect(scaled(10, fw), 0, int(w - scaledF(20, fw)), band);
    painter.drawText(titleRect, m_title, QTextOption(Qt::Alignment(m_titleAlignment)));
}
