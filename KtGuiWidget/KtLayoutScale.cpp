/*
 * Turns design margins into screen pixels with the factors of the one measurement that the layouts
 * share.
 */
#include "KtLayoutScale.h"

#include "KtMeasuredScreen.h"

#include <QLayout>

namespace KtLayoutScale {

KtScaleRule::Factors factors()
{
    return KtMeasuredScreen::factors(KtScreenGroup::Layouts);
}

void setContentsMargins(QLayout* layout, int left, int top, int right, int bottom)
{
    using KtScaleRule::scaled;
    // Read once, so the four margins are sure to use the same pair.
    const KtScaleRule::Factors f = factors();
    layout->setContentsMargins(scaled(left, f.width), scaled(top, f.height), scaled(right, f.width),
                               scaled(bottom, f.height));
}

} // namespace KtLayoutScale
