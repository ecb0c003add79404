#pragma once
// The sizes of exported pages: the picture of a page as the picture export writes it, and the
// paper of the PDF export, which follows the desktop's resolution so that a page fills it.

#include <QRectF>
#include <QSize>

namespace PageExportSizes {

// availableHeight high (the default screen's area without task bars), as wide as the page's
// proportions give, the page's sides first taken to whole pixels; empty for a page without height.
QSize pictureSize(const QRectF& sceneRect, int availableHeight);

// The PDF paper in points for a desktop of those physical resolutions (dots per inch).
QSize pdfPaperPoints(int dpiX, int dpiY);

} // namespace PageExportSizes
