/*
 * Traces the panel outline clockwise from the top edge, each piece starting where the one before
 * it ended.
 */
#include "widget/KtRoundedPanelPath.h"

QPainterPath roundedPanelPath(const QRectF& r, qreal rx, qreal ry)
{
    QPainterPath path;
    path.moveTo(r.left() + rx, r.top());
    path.lineTo(r.right() - rx, r.top());
    // For a 100 x 50 rectangle at the origin with rx 10 and ry 8, this runs from (90, 0) to (100,
    // 8).
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + ry));
    path.lineTo(r.right(), r.bottom() - ry);
    path.quadTo(r.bottomRight(), QPointF(r.right() - rx, r.bottom()));
    path.lineTo(r.left() + rx, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - ry));
    path.lineTo(r.left(), r.top() + ry);
    path.quadTo(r.topLeft(), QPointF(r.left() + rx, r.top()));
    path.closeSubpath();
    return path;
}
