/*
 * Fakes left-button drags through XTest over a fresh display connection per call, so between calls
 * only the X server holds the button down.
 */
#include "PointerDrag.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <functional>

namespace {

bool send(const std::function<void(Display*)>& events)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int event = 0, error = 0, major = 0, minor = 0;
    const bool sent = XTestQueryExtension(display, &event, &error, &major, &minor);
    if (sent) {
        events(display);
        // Waits until the server has processed the buffered events, so true means more than
        // queued.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return sent;
}

} // namespace

bool pressPointer(const QPoint& at)
{
    return send([at](Display* display) {
        // Moves first, so the press lands at the target; -1 means the pointer's current screen.
        XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
    });
}

bool movePointer(const QPoint& to)
{
    return send([to](Display* display) { XTestFakeMotionEvent(display, -1, to.x(), to.y(), CurrentTime); });
}

bool releasePointer()
{
    return send([](Display* display) { XTestFakeButtonEvent(display, 1, False, CurrentTime); });
}
