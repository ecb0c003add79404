/*
 * Computes centred rectangles of given proportions by finding which side of the outer one limits
 * the size.
 */
#include "RectFit.h"

namespace {

QRectF centredIn(const QRectF& outer, double width, double height)
{
    return QRectF(outer.x() + (outer.width() - width) * 0.5, outer.y() + (outer.height() - height) * 0.5, width,
                  height);
}

} // namespace

QRectF fitRectKeepAspect(const QRectF& target, const QRectF& source)
{
    const double rw = source.width() / target.width();
    const double rh = source.height() / target.height();
    // The relatively wider source takes the whole width; equal ratios take the whole height.
    if (rw > rh)
        return centredIn(target, target.width(), source.height() / rw);
    // A 400 x 300 source in 1920 x 1080 has rw 0.21 and rh 0.28, so it becomes 1440 x 1080 at x =
    // 240.
    return centredIn(target, source.width() / rh, target.height());
}

QRectF fitRectToRatio(const QRectF& rect, const qreal& ratio)
{
    // A ratio wider than rect's takes the full width.
    if (ratio > rect.width() / rect.height())
        return centredIn(rect, rect.width(), rect.width() / ratio);
    return centredIn(rect, rect.height() * ratio, rect.height());
}
