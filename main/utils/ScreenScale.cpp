/*
 * Derives scale factors, scaled sizes and a button point size from one shared rectangle.
 * measureDesignScreen has to run before a window takes its sizes, because values already computed
 * are not corrected afterwards.
 */
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "ScreenRule.h"

QRect g_screenRect;

void measureDesignScreen()
{
    g_screenRect = KtScreenProbe::screenUnderCursor();
}

float getScreenScaleFactor()
{
    return KtScaleRule::factorsFor(g_screenRect).single;
}

float getScreenWidthFactor()
{
    return KtScaleRule::factorsFor(g_screenRect).width;
}

float getScreenHeightFactor()
{
    return KtScaleRule::factorsFor(g_screenRect).height;
}

int scaledWidth(int value)
{
    return KtScaleRule::scaled(value, getScreenWidthFactor());
}

int scaledHeight(int value)
{
    return KtScaleRule::scaled(value, getScreenHeightFactor());
}

int scaledSingle(int value)
{
    return KtScaleRule::scaled(value, getScreenScaleFactor());
}

int dialogButtonPointSize()
{
    // The DPI correction can cancel the screen factor: 3840 x 2160 at 192 DPI gives 12 x 2 x 96 /
    // 192 = 12.
    return int(12 * getScreenScaleFactor() * 96.0f / float(KtScreenProbe::logicalDpiX()));
}

Vorin::Common::ScreenRule boardScreenRule()
{
    // The lambdas capture nothing and read the global when called, so a rule built before the
    // measurement still follows it.
    return Vorin::Common::ScreenRule([] { return KtScaleRule::factorsFor(g_screenRect); },
                                     [] { return KtScreenProbe::dpiScale(); });
}
