#pragma once
// A still picture of the desktop: the pixels of the desktop window (everything shown on the
// screens) over a rectangle in global coordinates. Colour pickers, screen captures and the busy
// window's backdrop take their pictures here. One process-wide grabber, which tests replace with
// FakeScreenGrab. GUI thread only.

#include <QPixmap>
#include <QRect>

namespace Platform {

class IScreenGrab
{
public:
    virtual ~IScreenGrab() = default;

    // The desktop's pixels over `rect` (global, device-independent coordinates), one picture pixel
    // per coordinate unit on a screen without scaling. A null pixmap when there is no screen to
    // grab from or the rectangle is empty.
    virtual QPixmap grab(const QRect& rect) = 0;
};

// The grabber of this process: the X11 one unless a test has set another.
IScreenGrab& screenGrab();
// Replaces the grabber (not owned); null restores the X11 one.
void setScreenGrab(IScreenGrab* grabber);

} // namespace Platform
