#pragma once
// The screen scaling rule shared by the styled widget library and the board program: every size is
// written for a 1920 x 1080 design screen and converted by these factors, which never fall below 1,
// so that larger screens keep the proportions and smaller ones never shrink the design.
// The arithmetic only; which screen is measured, and when, is the caller's business.

#include "KtGuiWidgetExport.h"

#include <QRect>

namespace KtScaleRule {

struct Factors
{
    float width = 1.0f;   // fw: horizontal values
    float height = 1.0f;  // fh: vertical values
    float single = 1.0f;  // f: values that keep their proportions (square sizes, fonts, radii)
};

// The three factors of a screen rectangle; all 1 for an empty (unmeasured) rectangle. Single
// precision on purpose: results such as 27 x fh = 39 at 2560 x 1600 depend on it.
KTGUIWIDGET_EXPORT Factors factorsFor(const QRect& screen);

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
KTGUIWIDGET_EXPORT float dpiScale(int logicalDpiX);

} // namespace KtScaleRule
