#include "service/DrawingArea.h"

QRectF fitAspectRect(QRectF rect, double ratio, bool inside)
{
    const double w = rect.width();
    const double h = rect.height();
    if (w <= 0 || h <= 0 || ratio <= 0)
        return rect;
    const bool byWidth = inside ? w / h < ratio : w / h >= ratio;
    const QSizeF size = byWidth ? QSizeF(w, w / ratio) : QSizeF(h * ratio, h);
    return QRectF(rect.x() + (w - size.width()) / 2, rect.y() + (h - size.height()) / 2, size.width(), size.height());
}

namespace DrawingArea {

int toolbarAllowance(int scalingScreenHeight)
{
    constexpr int kAllowance = 94;
    const float factor = static_cast<float>(scalingScreenHeight) / 1080.0f;
    return factor > 1.0f ? static_cast<int>(kAllowance * factor) : kAllowance;
}

QRectF validRect(const Screen& screen)
{
    const QRect& geometry = screen.fullScreen ? screen.full : screen.available;
    const int w = geometry.width();
    int h = geometry.height();
    if (!screen.fullScreen)
        h -= screen.captionHeight;
    return QRectF(0, 0, w, h - toolbarAllowance(screen.scalingScreenHeight));
}

QRectF backgroundRect(const Screen& screen)
{
    return fitAspectRect(validRect(screen), kPageRatio, true);
}

QRectF authoredPageRect(const QRectF& stored)
{
    if (stored.isEmpty())
        return stored;
    // A page area measured in whole or float pixels misses 16:9 by a fraction of a pixel at most.
    const double pageHeight = stored.width() / kPageRatio;
    if (qAbs(pageHeight - stored.height()) < 1.0)
        return stored;
    return fitAspectRect(stored, kPageRatio, true);
}

} // namespace DrawingArea
