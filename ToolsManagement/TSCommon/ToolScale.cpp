/*
 * Gives the shared widgets' rule two callbacks that measure the primary screen when called.
 */
#include "ToolScale.h"

Vorin::Common::ScreenRule toolScreenRule()
{
    return Vorin::Common::ScreenRule(
        [] { return Vorin::Common::ScaleRule::factorsFor(ToolScreen::primaryGeometry()); },
        [] { return Vorin::Common::ScaleRule::dpiScale(ToolScreen::logicalDpiX()); });
}
