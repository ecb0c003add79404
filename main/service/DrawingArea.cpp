/*
 * Computes the page layout rectangles from screen measurements, without state. boardArea is the
 * base from which validRect cuts the toolbar band and in which backgroundRect centres the page;
 * authoredPageRect applies the same fitting to a stored rectangle.
 */
#include "service/DrawingArea.h"

QRectF fitAspectRect(QRectF rect, double ratio, bool inside)
{
    const double w = rect.width();
    const double h = rect.height();
    if (w <= 0 || h <= 0 || ratio <= 0)
        return rect;
    // For 1600x1200 at 16:9 the width decides when fitting inside: 1600x900, moved down by 150.
    // When covering, the height decides: about 2133x1200.
    const bool byWidth = inside ? w / h < ratio : w / h >= ratio;
    const QSizeF size = byWidth ? QSizeF(w, w / ratio) : QSizeF(h * ratio, h);
    return QRectF(rect.x() + (w - size.width()) / 2, rect.y() + (h - size.height()) / 2, size.width(), size.height());
}

namespace DrawingArea {

int toolbarAllowance(int scalingScreenHeight)
{
    constexpr int kAllowance = 94;
    const float factor = static_cast<float>(scalingScreenHeight) / 1080.0f;
    // 1440 lines give 94 * 1.333, cut to 125.
    return factor > 1.0f ? static_cast<int>(kAllowance * factor) : kAllowance;
}

QRectF boardArea(const Screen& screen)
{
    const QRect& geometry = screen.fullScreen ? screen.full : screen.available;
    const int w = geometry.width();
    int h = geometry.height();
    if (!screen.fullScreen)
        h -= screen.captionHeight;
    return QRectF(0, 0, w, h);
}

QRectF validRect(const Screen& screen)
{
    const QRectF area = boardArea(screen);
    return QRectF(0, 0, area.width(), area.height() - toolbarAllowance(screen.scalingScreenHeight));
}

namespace {

// A page area measured in whole or float pixels misses 16:9 by a fraction of a pixel at most.
bool isPageShaped(const QRectF& rect)
{
    // 1366x768 passes: 1366 / kPageRatio is about 768.4.
    return qAbs(rect.width() / kPageRatio - rect.height()) < 1.0;
}

} // namespace

QRectF backgroundRect(const Screen& screen)
{
    // A 16:9 board is the page itself, to the pixel.
    const QRectF area = boardArea(screen);
    return isPageShaped(area) ? area : fitAspectRect(area, kPageRatio, true);
}

QRectF authoredPageRect(const QRectF& stored)
{
    if (stored.isEmpty() || isPageShaped(stored))
        return stored;
    return fitAspectRect(stored, kPageRatio, true);
}

} // namespace DrawingArea
