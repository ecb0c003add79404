#include "XTestKeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace Platform {

bool xtestKeyStroke(unsigned long keysym)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    bool typed = false;
    if (XTestQueryExtension(display, &event, &error, &major, &minor)) {
        const KeyCode code = XKeysymToKeycode(display, KeySym(keysym));
        if (code != 0) {
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
            XSync(display, False);
            typed = true;
        }
    }
    XCloseDisplay(display);
    return typed;
}

} // namespace Platform
