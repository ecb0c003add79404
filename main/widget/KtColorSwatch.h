#pragma once
// The colour swatches and the eyedropper that the drawing popups and the settings dialog's
// palettes share: one look for every swatch and one way to run the screen pick. GUI thread only.

#include <QColor>

class KtSvgToolButton;

namespace KtColorSwatch {

// The panel colour of the popups: a custom swatch of this colour looks empty.
inline const QColor kEmptySwatch(49, 41, 38);

// A side x side swatch (design size) showing colour (the swatch picture recoloured, the marked
// overlay while selected), without a parent.
KtSvgToolButton* create(const QColor& colour, int side = 54);
// Gives a swatch another colour.
void setColour(KtSvgToolButton* swatch, const QColor& colour);
// The side x side eyedropper button, without a parent.
KtSvgToolButton* createEyedropper(int side = 54);

// Runs the colour dialog's screen pick modally (the modal-dialog flag set meanwhile). The colour
// confirmed, or an invalid colour when the dialog was left or confirmed without a pick.
QColor pickFromScreen();

} // namespace KtColorSwatch
