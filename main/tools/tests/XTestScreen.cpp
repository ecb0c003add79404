#include "tools/tests/XTestScreen.h"

#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Time for the server to deliver one step to the other program before the next.
constexpr int kStepPauseMs = 30;

// A window that went away is answered as "not there", not by Xlib's default of ending the program.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

XTestScreen::XTestScreen()
{
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        display = nullptr;
    }
    m_display = display;
}

XTestScreen::~XTestScreen()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void XTestScreen::moveTo(const QPoint& screenPoint)
{
    XTestFakeMotionEvent(m_display, -1, screenPoint.x(), screenPoint.y(), CurrentTime);
    XFlush(m_display);
    QTest::qWait(kStepPauseMs);
}

void XTestScreen::press()
{
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XFlush(m_display);
    QTest::qWait(kStepPauseMs);
}

void XTestScreen::release()
{
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    XFlush(m_display);
    QTest::qWait(kStepPauseMs);
}

void XTestScreen::click(const QPoint& screenPoint)
{
    moveTo(screenPoint);
    press();
    release();
}

void XTestScreen::drag(const QPoint& from, const QPoint& to, int steps)
{
    moveTo(from);
    press();
    for (int i = 1; i <= steps; ++i)
        moveTo(from + (to - from) * i / steps);
    release();
}

QRect XTestScreen::windowGeometry(quint64 window) const
{
    if (!window)
        return QRect();
    XSync(m_display, False);
    const auto previous = XSetErrorHandler(ignoreError);
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    const bool there = XGetWindowAttributes(m_display, Window(window), &attributes)
        && XTranslateCoordinates(m_display, Window(window), DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    XSync(m_display, False);
    XSetErrorHandler(previous);
    return there ? QRect(x, y, attributes.width, attributes.height) : QRect();
}
