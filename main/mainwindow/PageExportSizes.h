#pragma once
// The sizes of exported pages: the picture of a page as the picture export writes it, the paper of
// each page of the PDF export, which is the page at the desktop's resolution, and the place of a
// printed page on its sheet.

#include <QPageLayout>
#include <QRectF>
#include <QSize>

namespace PageExportSizes {

// availableHeight high (the default screen's area without task bars), as wide as the page's
// proportions give, the page's sides first taken to whole pixels; empty for a page without height.
QSize pictureSize(const QRectF& sceneRect, int availableHeight);

// The PDF paper in points of a page of that many pixels, as large as the desktop of those physical
// resolutions (dots per inch) shows it; at 96 where the desktop reports none.
QSizeF pdfPaperPoints(const QSizeF& pagePixels, int dpiX, int dpiY);

// The sheet a page is printed on: landscape for a page wider than it is high, so that a board
// page does not fill only the top of an upright sheet.
QPageLayout::Orientation sheetOrientation(const QSizeF& page);
// The page at the largest size that fits the sheet, its proportions kept, in the sheet's middle.
QRectF placeOnSheet(const QSizeF& page, const QRectF& sheet);

} // namespace PageExportSizes
