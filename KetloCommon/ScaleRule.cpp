#include "ScaleRule.h"

namespace Vorin::Common::ScaleRule {
namespace {

constexpr double kDesignWidth = 1920.0;
constexpr double kDesignScreenHeight = 1080.0;
constexpr double kDesignAspect = 1.7777777777777777;  // the double nearest to 16 / 9

float atLeastOne(float ratio)
{
    return ratio > 1.0f ? ratio : 1.0f;  // also 1 for a ratio that is not a number
}

} // namespace

Factors ratiosFor(const QRect& screen)
{
    // width() and height() are right - left + 1 and bottom - top + 1, so a screen left of or above
    // the primary one (negative edges) gives the same factors as at the origin.
    const double w = screen.width();
    const double h = screen.height();
    Factors ratios;
    ratios.width = static_cast<float>(w / kDesignWidth);
    ratios.height = static_cast<float>(h / kDesignScreenHeight);
    // An unmeasured rectangle has no aspect ratio: it takes the height ratio, which is 0 there.
    const bool atLeastSixteenByNine = h != 0.0 && static_cast<float>(w / h - kDesignAspect) >= 0.0f;
    ratios.single = atLeastSixteenByNine ? ratios.width : ratios.height;
    return ratios;
}

Factors factorsFor(const QRect& screen)
{
    const Factors ratios = ratiosFor(screen);
    return Factors{atLeastOne(ratios.width), atLeastOne(ratios.height), atLeastOne(ratios.single)};
}

float dpiScale(int logicalDpiX)
{
    if (logicalDpiX <= 0)
        return 1.0f;  // no desktop to ask (no GUI application yet)
    return static_cast<float>(96.0 / logicalDpiX);
}

} // namespace Vorin::Common::ScaleRule
