/*
 * Paints in layers, the filled panel, its outline and then the title band, so that the band covers
 * the inner half of the outline along the top rows.
 */
#include "widget/KtDialogFrame.h"

#include <QPainter>
#include <QPainterPath>

namespace KtDialogFrame {

void paint(QPainter& painter, const QRectF& body, qreal gradientBottom, qreal bandHeight, const QLinearGradient& band)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(179, 196, 204), 2));
    QPainterPath panel;
    panel.addRoundedRect(body, 8, 8);
    QLinearGradient fill(0, 0, 0, gradientBottom);
    fill.setColorAt(0, QColor(236, 240, 244));
    fill.setColorAt(1, QColor(203, 215, 221));
    painter.fillPath(panel, fill);
    painter.drawPath(panel);

    QPainterPath top;
    top.addRect(QRectF(body.left(), body.top(), body.width(), bandHeight));
    // Intersecting with the panel gives the band the panel's rounded top corners; a plain
    // rectangle would paint outside them.
    painter.fillPath(top.intersected(panel), band);
}

} // namespace KtDialogFrame
