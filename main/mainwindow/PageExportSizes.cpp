/*
 * Plain arithmetic on sizes that keeps no state, so each function can be called alone and in any
 * order.
 */
#include "mainwindow/PageExportSizes.h"

#include <QtMath>

namespace {
constexpr double kPointsPerInch = 72;
constexpr double kFallbackDpi = 96;
} // namespace

namespace PageExportSizes {

QSize pictureSize(const QRectF& sceneRect, int availableHeight)
{
    const int width = qRound(sceneRect.width());
    const int height = qRound(sceneRect.height());
    if (height <= 0 || availableHeight <= 0)
        return {};
    // The product is formed in double and the cast cuts the fraction: 1920 by 1080 at height 1000
    // gives 1777.7, so 1777 wide.
    return QSize(int(double(availableHeight) * width / height), availableHeight);
}

QSizeF pdfPaperPoints(const QSizeF& pagePixels, int dpiX, int dpiY)
{
    double dpi = (dpiX + dpiY) * 0.5;
    if (dpi <= 1)
        dpi = kFallbackDpi;
    // At 96 dpi the factor is 0.75, so 1920 pixels become 1440 points.
    return pagePixels * (kPointsPerInch / dpi);
}

QPageLayout::Orientation sheetOrientation(const QSizeF& page)
{
    return page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRectF placeOnSheet(const QSizeF& page, const QRectF& sheet)
{
    // The negated tests also catch NaN sides, which "<= 0" would let through.
    if (!(page.width() > 0) || !(page.height() > 0))
        return sheet;
    const QSizeF size = page.scaled(sheet.size(), Qt::KeepAspectRatio);
    return QRectF(sheet.x() + (sheet.width() - size.width()) / 2, sheet.y() + (sheet.height() - size.height()) / 2,
                  size.width(), size.height());
}

} // namespace PageExportSizes
