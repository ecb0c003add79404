#pragma once
// The round face that the stopwatch and the clock share, in the tool programs and in the board's
// overlays: a white disc inside a metallic bezel, drawn about the painter's origin.

#include "KetloCommonExport.h"

#include <QColor>

class QPainter;

namespace ToolDialFace {

// The white disc of radius `radius` - `ringWidth` / 2 (the real width, `exactRingWidth`), then the
// bezel: the arc of `radius` from `startAngle` over `spanAngle` degrees minus the disc inside
// `radius` - `ringWidth`, shaded from `innerColour` through greys to white towards the outside.
KETLOCOMMON_EXPORT void paintDisc(QPainter& painter, qreal exactRingWidth, int radius);
KETLOCOMMON_EXPORT void paintBezel(QPainter& painter, int radius, int startAngle, int spanAngle,
                                   int ringWidth, const QColor& innerColour);

} // namespace ToolDialFace
