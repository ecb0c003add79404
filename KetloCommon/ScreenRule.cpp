/*
 * Holds two function pointers and calls them at each query, so sizes and fonts follow whatever the
 * sources answer then.
 */
#include "ScreenRule.h"

namespace Vorin::Common {
namespace {

ScaleRule::Factors designFactors()
{
    return ScaleRule::Factors{};
}

float noDpiCorrection()
{
    return 1.0f;
}

} // namespace

// Null is replaced here, so the getters can call without a check.
ScreenRule::ScreenRule(FactorsSource factors, DpiSource dpiScale)
    : m_factors(factors ? factors : &designFactors)
    , m_dpiScale(dpiScale ? dpiScale : &noDpiCorrection)
{
}

ScreenRule ScreenRule::unscaled()
{
    return ScreenRule(&designFactors, &noDpiCorrection);
}

ScaleRule::Factors ScreenRule::factors() const
{
    return m_factors();
}

float ScreenRule::dpiScale() const
{
    return m_dpiScale();
}

QFont ScreenRule::font(const QString& family, qreal pointSize, int weight) const
{
    QFont font(family, -1, weight, false);
    // Replaces the -1 placeholder size: 12 points at DPI correction 0.8 and single factor 1.5 give
    // 14.4.
    font.setPointSizeF(static_cast<double>(dpiScale()) * pointSize * static_cast<double>(factors().single));
    return font;
}

} // namespace Vorin::Common
