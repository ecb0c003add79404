#pragma once
// The colour swatches of the colour panels in the board program and the tool programs: an SVG
// tool button whose icon is recoloured in the swatch colour and which carries that colour in the
// dynamic property "ButtonColor", and the mark on the swatch of a panel's colour. No state.

#include "KetloCommonExport.h"
#include "SvgToolButton.h"

#include <QColor>
#include <QList>

class QObject;

namespace Vorin::Common::ColorSwatches {

// Makes `button` the swatch of `colour`: recoloured icon 3 design pixels in from the edges and 6
// smaller than the button, no focus, "ButtonColor" = the colour.
KETLOCOMMON_EXPORT void makeSwatch(SvgToolButton* button, const QColor& colour);
// The colour a button of a panel stands for; invalid when it carries none (or no button).
KETLOCOMMON_EXPORT QColor swatchColor(const QObject* button);
// Gives a button of a panel (the no-colour entry) the colour it stands for.
KETLOCOMMON_EXPORT void setSwatchColor(QObject* button, const QColor& colour);

// Moves the mark from `marked` to the first swatch of `colour` (exact QColor equality) and makes
// that one marked. A colour that no swatch holds leaves the mark where it is, and a swatch of
// `unmarkable` (invalid: none) is never marked. True when a swatch took the mark.
template <class Button>
bool markSwatch(const QList<Button*>& swatches, const QColor& colour, Button*& marked,
                const QColor& unmarkable = QColor())
{
    for (Button* swatch : swatches) {
        const QColor held = swatchColor(swatch);
        if (held != colour || (unmarkable.isValid() && held == unmarkable))
            continue;
        if (marked)
            marked->setSelectedState(false);
        swatch->setSelectedState(true);
        marked = swatch;
        return true;
    }
    return false;
}

} // namespace Vorin::Common::ColorSwatches
