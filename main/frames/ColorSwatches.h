#pragma once
// What the colour panels share: a colour swatch button, which carries its colour in the dynamic
// property "ButtonColor", the mark on the swatch of the current colour, and the colour dialog
// behind the eyedropper. No state.

#include <QColor>
#include <QList>

#include <utility>

class KtSvgToolButton;
class QObject;

// A swatch of the colour, side x side pixels, without focus.
KtSvgToolButton* createColorSwatch(const QColor& colour, int side);
QColor swatchColor(const QObject* button);
// Gives a button of a panel (the no-colour entry) the colour it stands for.
void setSwatchColor(QObject* button, const QColor& colour);
// Moves the mark from marked to the swatch of the colour and makes that one marked; a colour that
// no swatch holds leaves the mark where it is. True when a swatch holds it.
bool markSwatch(const QList<KtSvgToolButton*>& swatches, const QColor& colour, KtSvgToolButton*& marked);
// Runs the colour dialog, modal, with the tool windows hidden meanwhile: its result (1 accepted)
// and the colour picked (invalid when none was).
std::pair<int, QColor> browseColorDialog();
