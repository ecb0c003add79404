#include "scaledFont.h"

#include "ToolScale.h"

namespace {

// 96 / the desktop's DPI, as a float; 1 without a desktop.
float dpiCorrection()
{
    return Vorin::Common::ScaleRule::dpiScale(ToolScreen::logicalDpiX());
}

float fontFactor()
{
    const float single = singleFactor();
    return single > 1.0f ? single : 1.0f;
}

} // namespace

scaledFont::scaledFont(const QFont& font)
    : QFont(font)
{
    setPointSizeF(font.pointSizeF());
}

scaledFont::scaledFont(const QString& family, int pointSize, int weight, bool italic)
    : QFont(family, pointSize, weight, italic)
{
    // The product of size and DPI correction is held in single precision here, as the other forms
    // keep it in double: 10 points at 144 DPI on 3840 x 2160 give 13.333334.
    const float points = static_cast<float>(pointSize) * dpiCorrection();
    QFont::setPointSizeF(static_cast<double>(points) * static_cast<double>(fontFactor()));
}

void scaledFont::setPointSizeF(qreal size)
{
    // A negative size (a font sized in pixels) is passed on, and QFont ignores it.
    if (size <= 0)
        return;
    QFont::setPointSizeF(size * static_cast<double>(dpiCorrection()) * static_cast<double>(fontFactor()));
}
