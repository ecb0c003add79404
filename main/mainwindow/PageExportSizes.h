#pragma once
// The sizes of exported pages: the picture of a page as the picture export writes it, the paper of
// the PDF export, which follows the desktop's resolution so that a page fills it, and the place of
// a printed page on its sheet.

#include <QPageLayout>
#include <QRectF>
#include <QSize>

namespace PageExportSizes {

// availableHeight high (the default screen's area without task bars), as wide as the page's
// proportions give, the page's sides first taken to whole pixels; empty for a page without height.
QSize pictureSize(const QRectF& sceneRect, int availableHeight);

// The PDF paper in points for a desktop of those physical resolutions (dots per inch).
QSize pdfPaperPoints(int dpiX, int dpiY);

// The sheet a page is printed on: landscape for a page wider than it is high, so that a board
// page does not fill only the top of an upright sheet.
QPageLayout::Orientation sheetOrientation(const QSizeF& page);
// The page at the largest size that fits the sheet, its proportions kept, in the sheet's middle.
QRectF placeOnSheet(const QSizeF& page, const QRectF& sheet);

} // namespace PageExportSizes
