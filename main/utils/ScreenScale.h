#pragma once
// The board program's design-scaling screen and its factors. Every window, panel and font of the
// board program is designed for 1920 x 1080 and converted with these factors (see KtScaleRule):
// width values by the width factor, height values by the height factor, values that keep their
// proportions (fonts, square buttons, radii) by the single factor.

#include <QRect>

// The full geometry of the screen the program is laid out for. Empty (all factors 1) until the
// application object measures it, once, before any window exists; nothing else writes it, so a
// later change of resolution or screen changes nothing.
extern QRect g_screenRect;

// Stores the full geometry (task bar included) of the screen under the mouse cursor in g_screenRect.
void measureDesignScreen();

// Recomputed from g_screenRect at each call, in single precision.
float getScreenScaleFactor();
float getScreenWidthFactor();
float getScreenHeightFactor();

// A design value by the width, height or single factor, truncated toward zero (KtScaleRule::scaled).
int scaledWidth(int value);
int scaledHeight(int value);
int scaledSingle(int value);

// The point size of the OK and Cancel buttons of the board program's dialogs: 12 by the single
// factor and by 96 / the desktop's logical DPI, truncated (12 at 1920 x 1080 and 96 DPI).
int dialogButtonPointSize();

namespace Vorin::Common {
class ScreenRule;
}
// The rule above for the widgets the board program shares with the tool programs: the factors of
// g_screenRect and the desktop's DPI correction, both asked at every use.
Vorin::Common::ScreenRule boardScreenRule();
