/*
 * Draws a grey box crossed by both diagonals, filling the given rect, and leaves the painter's
 * state as it was.
 */
#include "common/Placeholder.h"

#include <QPainter>

void paintPlaceholder(QPainter* painter, const QRectF& rect)
{
    painter->save();
    painter->setPen(QPen(QColor(150, 150, 150), 1));
    painter->setBrush(QColor(210, 210, 210));
    painter->drawRect(rect);
    painter->drawLine(rect.topLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomLeft());
    painter->restore();
}
