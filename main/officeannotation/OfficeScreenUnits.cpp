/*
 * Turns the desktop's logical DPI into pixel and point factors from one stored float: at 96, a
 * pixel is 0.75 points and a point about 1.333 pixels.
 */
#include "officeannotation/OfficeScreenUnits.h"

#include "KtGuiWidget/KtScreenProbe.h"

namespace {

float& storedDpiX()
{
    static float s_dpi = [] {
        const int dpi = KtScreenProbe::logicalDpiX();
        return dpi > 0 ? float(dpi) : 96.0f;
    }();
    return s_dpi;
}

} // namespace

float screenDpiX()
{
    return storedDpiX();
}

float pointsPerPixel()
{
    return 72.0f / storedDpiX();
}

float pixelsPerPoint()
{
    return storedDpiX() / 72.0f;
}

void setScreenDpiX(float dpi)
{
    storedDpiX() = dpi;
}
