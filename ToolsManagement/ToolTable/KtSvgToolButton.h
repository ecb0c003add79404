#pragma once
// The tables tool's SVG tool button: the shared SVG tool button (the icon recoloured for the
// colour, pencil and highlighter kinds, the selected-state picture over it while selected, a
// one-pixel shift while pressed, a click on the release of a left press wherever the pointer is,
// the tool drag once drag-enabled), scaled by the primary screen at each use. The writing-brush
// kind draws its file as it is. The colour panels of the table toolbar make their swatches,
// no-colour and eyedropper buttons with the factories below.

#include "SvgToolButton.h"

class KtSvgToolButton : public Vorin::Common::SvgToolButton
{
    Q_OBJECT

public:
    explicit KtSvgToolButton(QWidget* parent = nullptr);
};

// Each makes a button without a parent and without focus, w x h design pixels with an icon of
// that size; the caller owns it until it gives it a parent.
KtSvgToolButton* createSvgToolButton(const QString& svgPath, const QString& selectedSvgPath, int w, int h);
KtSvgToolButton* createSvgToolButton(const QString& svgPath, int w, int h);
// For a tool dragged out of its panel: what's-this `whatsThis`, status tip "<svgPath>;<name>".
KtSvgToolButton* createSvgToolButton(const QString& svgPath, const QString& name, const QString& whatsThis, int w,
                                     int h);
