#include "XTestKeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <array>

namespace Platform {

namespace {

// A batch is at most this long; longer ones are refused whole as well.
constexpr int kMaxBatch = 32;

} // namespace

XTestBatch xtestInject(const XTestKeyEvent* events, int count, const std::function<bool(unsigned long)>& missing)
{
    XTestBatch result;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        result.noDisplay = true;
        return result;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        result.noDisplay = true;
        return result;
    }
    std::array<KeyCode, kMaxBatch> codes{};
    bool complete = count >= 0 && count <= kMaxBatch;
    for (int i = 0; complete && i < count; ++i) {
        const unsigned long keysym = events[i].keysym;
        codes[size_t(i)] = (keysym == 0 || (missing && missing(keysym))) ? 0 : XKeysymToKeycode(display, KeySym(keysym));
        if (codes[size_t(i)] == 0) {
            result.missingKeysym = keysym;
            complete = false;
        }
    }
    if (complete) {
        for (int i = 0; i < count; ++i)
            XTestFakeKeyEvent(display, codes[size_t(i)], events[i].down ? True : False, CurrentTime);
        XFlush(display);
        result.sent = count;
    }
    // Closing waits until the server has taken every request of this connection.
    XCloseDisplay(display);
    return result;
}

} // namespace Platform
