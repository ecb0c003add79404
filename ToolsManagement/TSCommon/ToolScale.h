#pragma once
// The scaling rule of the tool programs: every size is a design value for a 1920 x 1080 screen,
// converted with the factors of the primary screen as it is at the moment of the call (nothing is
// measured at start-up or cached). A factor not above 1 leaves the design value as it is; the
// integer forms truncate toward zero, the real forms keep the fraction. Horizontal extents take the
// width factor, vertical ones the height factor, radii and square sizes the single factor.

#include "ScaleRule.h"
#include "ScreenRule.h"
#include "ToolScreen.h"

#include <QtGlobal>

// The plain ratios of the primary screen to the design screen (below 1 on smaller screens).
inline float widthFactor()
{
    return Vorin::Common::ScaleRule::ratiosFor(ToolScreen::primaryGeometry()).width;
}
inline float heightFactor()
{
    return Vorin::Common::ScaleRule::ratiosFor(ToolScreen::primaryGeometry()).height;
}
inline float singleFactor()
{
    return Vorin::Common::ScaleRule::ratiosFor(ToolScreen::primaryGeometry()).single;
}

namespace ToolScaleDetail {
inline int scaleBy(int value, float factor)
{
    return factor > 1.0f ? Vorin::Common::ScaleRule::scaled(value, factor) : value;
}
inline qreal scaleBy(qreal value, float factor)
{
    return factor > 1.0f ? Vorin::Common::ScaleRule::scaledF(value, factor) : value;
}
} // namespace ToolScaleDetail

inline int scaleByWidth(int value) { return ToolScaleDetail::scaleBy(value, widthFactor()); }
inline int scaleByHeight(int value) { return ToolScaleDetail::scaleBy(value, heightFactor()); }
inline int scaleBySingle(int value) { return ToolScaleDetail::scaleBy(value, singleFactor()); }
inline qreal scaleByWidth(qreal value) { return ToolScaleDetail::scaleBy(value, widthFactor()); }
inline qreal scaleByHeight(qreal value) { return ToolScaleDetail::scaleBy(value, heightFactor()); }
inline qreal scaleBySingle(qreal value) { return ToolScaleDetail::scaleBy(value, singleFactor()); }

// The factors as multipliers: the factor when above 1, else 1 (design screens and smaller ones).
inline qreal widthScale() { return qMax(qreal(widthFactor()), qreal(1)); }
inline qreal heightScale() { return qMax(qreal(heightFactor()), qreal(1)); }
inline qreal singleScale() { return qMax(qreal(singleFactor()), qreal(1)); }

// A length in whole pixels, truncated toward zero as the design formulas ask.
inline int wholePixels(qreal value) { return int(value); }

// The same rule for the widgets the tool programs share with the board program.
Vorin::Common::ScreenRule toolScreenRule();
