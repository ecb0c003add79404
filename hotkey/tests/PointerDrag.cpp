#include "PointerDrag.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

bool dragPointer(const QList<QPoint>& path)
{
    if (path.isEmpty())
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int event = 0, error = 0, major = 0, minor = 0;
    const bool sent = XTestQueryExtension(display, &event, &error, &major, &minor);
    if (sent) {
        XTestFakeMotionEvent(display, -1, path.first().x(), path.first().y(), CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        for (const QPoint& point : path)
            XTestFakeMotionEvent(display, -1, point.x(), point.y(), CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return sent;
}
