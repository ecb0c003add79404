/*
 * Keeps one lazily filled slot per group in a table that lives as long as the process. Factors are
 * derived from the slot's rectangle at each request.
 */
#include "KtMeasuredScreen.h"

#include "KtScreenProbe.h"

#include <array>

namespace {

struct Measurement
{
    // Meaningful once measured is set; the separate flag lets even an empty rectangle count as a
    // result.
    QRect rect;
    bool measured = false;
};

std::array<Measurement, static_cast<size_t>(KtScreenGroup::Count)>& measurements()
{
    static std::array<Measurement, static_cast<size_t>(KtScreenGroup::Count)> s_measurements;
    return s_measurements;
}

} // namespace

QRect KtMeasuredScreen::rect(KtScreenGroup group)
{
    Measurement& m = measurements().at(static_cast<size_t>(group));
    if (!m.measured) {
        m.measured = true;
        m.rect = KtScreenProbe::screenUnderCursor();
    }
    return m.rect;
}

KtScaleRule::Factors KtMeasuredScreen::factors(KtScreenGroup group)
{
    return KtScaleRule::factorsFor(rect(group));
}

void KtMeasuredScreen::forgetAll()
{
    measurements().fill(Measurement());
}
