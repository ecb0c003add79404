/*
 * Draws a dial in two layers, the disc first and the bezel over its edge; both functions leave
 * their own pen and brush set on the painter.
 */
#include "ToolDialFace.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ToolDialFace {

void paintDisc(QPainter& painter, qreal exactRingWidth, int radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The disc ends under the middle of the ring, so no gap shows: radius 100 and ring 10 give a
    // disc of 95 under a bezel from 90 to 100.
    const qreal r = radius - exactRingWidth / 2;
    painter.drawEllipse(QPointF(0, 0), r, r);
}

void paintBezel(QPainter& painter, int radius, int startAngle, int spanAngle, int ringWidth,
                const QColor& innerColour)
{
    QRadialGradient gradient(QPointF(0, 0), radius);
    gradient.setColorAt(0, innerColour);
    gradient.setColorAt(0.3, QColor(120, 120, 120));
    gradient.setColorAt(0.5, Qt::white);
    gradient.setColorAt(0.8, QColor(120, 120, 120));
    gradient.setColorAt(1, Qt::white);
    QPainterPath rim;
    // An arc added to an empty path starts with a line from the origin, so a span below 360
    // degrees gives a sector.
    rim.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), startAngle, spanAngle);
    QPainterPath hole;
    const int inner = radius - ringWidth;
    hole.addEllipse(QPointF(0, 0), inner, inner);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(rim.subtracted(hole));
}

} // namespace ToolDialFace
