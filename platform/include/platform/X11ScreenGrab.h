#pragma once
// The desktop picture on X11: the root window read through the screen that holds the rectangle
// (QScreen::grabWindow with window 0, whose coordinates are those of the whole X screen). Works
// under Xvfb; on a platform without a window system it gives whatever that platform composes.

#include "platform/ScreenGrab.h"

namespace Platform {

class X11ScreenGrab : public IScreenGrab
{
public:
    QPixmap grab(const QRect& rect) override;
};

} // namespace Platform
