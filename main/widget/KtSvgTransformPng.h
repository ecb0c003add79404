#pragma once
// The board program's one hidden SVG renderer: an SVG file as a pixmap or image of any size on a
// transparent background, stretched to the requested size. Created on first use, never shown and
// never deleted. GUI thread only, and not reentrant.

#include "SvgRasterWidget.h"

class KtSvgTransformPng : public Vorin::Common::SvgRasterWidget
{
    Q_OBJECT

public:
    static KtSvgTransformPng* instance();

private:
    KtSvgTransformPng() = default;
};
