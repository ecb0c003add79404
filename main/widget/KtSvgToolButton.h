#pragma once
// The board program's SVG tool button: the shared SVG tool button (the icon recoloured for one of
// four pen kinds, the writing brush included, the selected-state picture over it while selected, a
// one-pixel shift while pressed, a click on the release of a left press wherever the pointer is,
// the tool drag once drag-enabled), scaled by the board's design screen.

#include "SvgToolButton.h"

class KtSvgToolButton : public Vorin::Common::SvgToolButton
{
    Q_OBJECT

public:
    explicit KtSvgToolButton(QWidget* parent = nullptr);
};
