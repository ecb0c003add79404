/*
 * Both public functions multiply a point size by the same two helpers, so a change to either
 * helper affects fonts and plain sizes alike.
 */
#include "ToolFont.h"

#include "ScaleRule.h"
#include "ToolScreen.h"

namespace ToolScreen {
namespace {

// 96 / the desktop's DPI, as a float; 1 without a desktop.
float dpiCorrection()
{
    return Vorin::Common::ScaleRule::dpiScale(logicalDpiX());
}

float fontFactor()
{
    return Vorin::Common::ScaleRule::factorsFor(primaryGeometry()).single;
}

} // namespace

QFont scaledFont(const QString& family, int pointSize, int weight, bool italic)
{
    QFont font(family, pointSize, weight, italic);
    // Rounded to a float before the screen factor is applied: 10 points at 144 DPI become
    // 6.666667, and a factor of 2 makes that 13.333334.
    const float points = static_cast<float>(pointSize) * dpiCorrection();
    font.setPointSizeF(static_cast<double>(points) * static_cast<double>(fontFactor()));
    return font;
}

qreal scaledPointSize(qreal pointSize)
{
    return pointSize * static_cast<double>(dpiCorrection()) * static_cast<double>(fontFactor());
}

} // namespace ToolScreen
