#pragma once
// The font rule of the tool programs and the device server: a size in points becomes the size
// times 96 / the desktop's logical horizontal DPI times the single factor of the primary screen
// (when above 1), so that n points are as many pixels high as n points at 96 DPI on the design
// screen, whatever the desktop's text scaling. Screen and DPI are read anew at each call.

#include "KetloCommonExport.h"

#include <QFont>
#include <QString>

namespace ToolScreen {

// The font of that family, weight and slant, its point size scaled as above (kept as a fraction).
// The product of size and DPI correction is held in single precision: 10 points at 144 DPI on
// 3840 x 2160 give 13.333334.
KETLOCOMMON_EXPORT QFont scaledFont(const QString& family, int pointSize, int weight, bool italic);
// A point size scaled the same way, the product in double precision.
KETLOCOMMON_EXPORT qreal scaledPointSize(qreal pointSize);

} // namespace ToolScreen
