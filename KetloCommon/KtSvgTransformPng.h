#pragma once
// The program's one hidden SVG renderer, in the board program and in each tool program: an SVG
// file as a pixmap or image of any size on a transparent background, stretched to the requested
// size and rendered anew for each call. Created on first use without a parent, never shown, kept
// until the program ends. GUI thread only, and not reentrant.

#include "KetloCommonExport.h"
#include "SvgRasterWidget.h"

class KETLOCOMMON_EXPORT KtSvgTransformPng : public Vorin::Common::SvgRasterWidget
{
    Q_OBJECT

public:
    static KtSvgTransformPng* instance();

private:
    KtSvgTransformPng() = default;
};
