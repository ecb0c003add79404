#pragma once
// How a widget that the board program and the tool programs share scales its design values: the
// factors of the screen its program lays out for, and the DPI correction of its fonts. The board
// program measures the screen under the cursor once at start; the tool programs read the primary
// screen anew at every value. Each program hands its rule to the shared widgets it makes; the
// rule is asked afresh at every use.

#include "KetloCommonExport.h"
#include "ScaleRule.h"

#include <QFont>
#include <QString>

namespace Vorin::Common {

class KETLOCOMMON_EXPORT ScreenRule
{
public:
    using FactorsSource = ScaleRule::Factors (*)();
    using DpiSource = float (*)();  // 96 / the desktop's logical horizontal DPI

    // Both sources must be set; a null one answers the design screen (factors and DPI 1).
    ScreenRule(FactorsSource factors, DpiSource dpiScale);
    // Sizes that never scale: every factor and the DPI correction are 1.
    static ScreenRule unscaled();

    ScaleRule::Factors factors() const;
    float dpiScale() const;

    // Integer forms truncate toward zero; real forms keep the fraction.
    int width(int value) const { return ScaleRule::scaled(value, factors().width); }
    int height(int value) const { return ScaleRule::scaled(value, factors().height); }
    int single(int value) const { return ScaleRule::scaled(value, factors().single); }
    qreal widthF(qreal value) const { return ScaleRule::scaledF(value, factors().width); }
    qreal heightF(qreal value) const { return ScaleRule::scaledF(value, factors().height); }
    qreal singleF(qreal value) const { return ScaleRule::scaledF(value, factors().single); }

    // A font of `pointSize` design points: pointSize x the DPI correction x the single factor.
    QFont font(const QString& family, qreal pointSize, int weight) const;

private:
    FactorsSource m_factors;
    DpiSource m_dpiScale;
};

} // namespace Vorin::Common
