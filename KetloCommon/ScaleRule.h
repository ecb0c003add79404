#pragma once
// The screen scaling rule of every program of the suite: each size is written for a 1920 x 1080
// design screen and converted by factors that never fall below 1, so that larger screens keep the
// proportions and smaller ones never shrink the design. The arithmetic only; which screen is
// measured, and when, is the caller's business (the board program measures the screen under the
// cursor once, the tool programs read the primary screen at every value).

#include "KetloCommonExport.h"

#include <QRect>

namespace Vorin::Common::ScaleRule {

struct Factors
{
    float width = 1.0f;   // fw: horizontal values
    float height = 1.0f;  // fh: vertical values
    float single = 1.0f;  // f: values that keep their proportions (square sizes, fonts, radii)
};

// The plain ratios of a screen rectangle to the design screen, below 1 on smaller screens: width
// / 1920, height / 1080, and the single one (the width ratio on a screen of at least 16:9, else the
// height ratio). All 0 for an empty rectangle. Single precision on purpose: results such as
// 27 x fh = 39 at 2560 x 1600 depend on it.
KETLOCOMMON_EXPORT Factors ratiosFor(const QRect& screen);
// The ratios as factors: each that is not above 1 counts as 1.
KETLOCOMMON_EXPORT Factors factorsFor(const QRect& screen);

// A design value as an integer screen value: the product in double precision, truncated toward zero.
inline int scaled(int value, float factor)
{
    return static_cast<int>(static_cast<double>(value) * static_cast<double>(factor));
}

// A design value as a real screen value (painter coordinates, style-sheet numbers): not truncated.
inline qreal scaledF(qreal value, float factor)
{
    return value * static_cast<double>(factor);
}

// The font correction for the desktop's logical horizontal DPI: 96 / dpiX in single precision.
KETLOCOMMON_EXPORT float dpiScale(int logicalDpiX);

} // namespace Vorin::Common::ScaleRule
