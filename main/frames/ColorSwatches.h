#pragma once
// The board program's side of the colour panels: its colour swatch button (the shared swatch on
// the board's pictures), the style of its text colour panels, and the colour dialog behind the
// eyedropper. No state.

#include <QColor>

#include <utility>

class KtSvgToolButton;
struct ColorPanelStyle;

// A swatch of the colour, side x side pixels, without focus.
KtSvgToolButton* createColorSwatch(const QColor& colour, int side);
// The board's text colour panels: its SVG buttons and pictures, no colour as rgba(0, 0, 0, 0)
// (which marks the no-colour button), and browseColorDialog.
const ColorPanelStyle& boardColorPanelStyle();
// Runs the colour dialog, modal, with the tool windows hidden meanwhile: its result (1 accepted)
// and the colour picked (invalid when none was).
std::pair<int, QColor> browseColorDialog();
