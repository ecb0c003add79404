#pragma once
// The tool program's one hidden SVG renderer: an SVG file as a pixmap or image of any size on a
// transparent background, stretched to the requested size and rendered anew for each call.
// Created on first use without a parent, never shown, kept until the program ends. GUI thread only.

#include "SvgRasterWidget.h"

class KtSvgTransformPng : public Vorin::Common::SvgRasterWidget
{
    Q_OBJECT

public:
    static KtSvgTransformPng* instance();

private:
    KtSvgTransformPng() = default;
};
