/*
 * Drives the X server's pointer and keyboard through XTest, and reads back where other programs'
 * top-level windows lie and how they were mapped. The constructor opens a connection of its own,
 * apart from the toolkit's, and the other methods work on it, so available() has to be true before
 * they are used. Most input methods send their requests and then let the event loop turn for a
 * moment, while the queue methods only make a round trip to the server. Map and unmap notices pile
 * up on the connection after watchTopLevelWindows() and are sorted into one history per window
 * when mappings() is called.
 */
#include "tools/tests/XTestScreen.h"

#include <QTest>
#include <QTimer>
#include <QVector>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Time for the server to deliver one step to the other program before the next.
constexpr int kStepPauseMs = 30;

// A window that went away is answered as "not there", not by Xlib's default of ending the program.
int ignoreError(Display*, XErrorEvent*)
{
    // Xlib ignores the value. Returning at all keeps the program running, and the failed request
    // then answers its caller with zero.
    return 0;
}

// The window's title as the toolkit sets it (UTF-8, in _NET_WM_NAME).
QString windowName(Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // The length counts units of 32 bits, so up to 4096 bytes of title are read. A window without
    // the property also gives Success, but with null data, hence the second test.
    if (XGetWindowProperty(display, window, property, 0, 1024, False, utf8, &type, &format, &items, &after, &data)
            != Success
        || !data)
        return QString();
    // UTF8_STRING data comes in units of 8 bits, so the item count is the byte count.
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), int(items));
    XFree(data);
    return name;
}

} // namespace

XTestScreen::XTestScreen()
{
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    // A server without the extension is treated like no display at all: the connection is closed
    // and stays null, so one test in available() covers both.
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
    // Screen -1 stands for the screen the pointer is on; the coordinates are absolute, not
    // relative to the last position.
    XTestFakeMotionEvent(m_display, -1, screenPoint.x(), screenPoint.y(), CurrentTime);
    // Requests are buffered on this connection and qWait serves only the toolkit's events, so
    // without the flush the pause could pass before the server has heard of the step.
    XFlush(m_display);
    QTest::qWait(kStepPauseMs);
}

void XTestScreen::press()
{
    // The server holds the button down until release() is called, whichever window the pointer is
    // over by then.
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

void XTestScreen::queueClick(const QPoint& screenPoint)
{
    XTestFakeMotionEvent(m_display, -1, screenPoint.x(), screenPoint.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    // A flush would only send the requests; the round trip returns after the server has processed
    // them, and it runs no toolkit events.
    XSync(m_display, False);
}

void XTestScreen::queueFlick(const QPoint& from, const QPoint& to)
{
    XTestFakeMotionEvent(m_display, -1, from.x(), from.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XTestFakeMotionEvent(m_display, -1, to.x(), to.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    XSync(m_display, False);
}

void XTestScreen::doubleClick(const QPoint& screenPoint)
{
    moveTo(screenPoint);
    // Both clicks leave in a single flush with no pause between them, which keeps them close in
    // time and on the same spot.
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    }
    XFlush(m_display);
    QTest::qWait(kStepPauseMs);
}

bool XTestScreen::type(const QString& text)
{
    // All keys are looked up before the first is sent, so a refused character in the middle leaves
    // no half-typed text.
    QVector<KeyCode> keys;
    for (const QChar c : text) {
        const bool space = c == QLatin1Char(' ');
        // No shift is sent, so an upper case letter would arrive as lower case and is refused. The
        // limit of 127 also keeps the cast to char below exact.
        if (!space && (c.unicode() > 127 || !c.isLetterOrNumber() || c.isUpper()))
            return false;
        // A letter or digit is its own key symbol name, "a" or "7"; the space needs its name spelt
        // out.
        const QByteArray name = space ? QByteArray("space") : QByteArray(1, char(c.unicode()));
        const KeySym symbol = XStringToKeysym(name.constData());
        const KeyCode key = symbol == NoSymbol ? 0 : XKeysymToKeycode(m_display, symbol);
        if (!key)
            return false;
        keys.append(key);
    }
    for (const KeyCode key : keys) {
        XTestFakeKeyEvent(m_display, key, True, CurrentTime);
        XTestFakeKeyEvent(m_display, key, False, CurrentTime);
        XFlush(m_display);
        QTest::qWait(kStepPauseMs);
    }
    return true;
}

bool XTestScreen::pressKeys(const QStringList& symbols)
{
    QVector<KeyCode> keys;
    for (const QString& name : symbols) {
        const KeySym symbol = XStringToKeysym(name.toLatin1().constData());
        const KeyCode key = symbol == NoSymbol ? 0 : XKeysymToKeycode(m_display, symbol);
        if (!key)
            return false;
        keys.append(key);
    }
    // For "Alt_L", "F4" the server sees Alt_L down, F4 down, F4 up, Alt_L up, so the modifier is
    // held for the whole of the other key's stroke.
    for (const KeyCode key : keys)
        XTestFakeKeyEvent(m_display, key, True, CurrentTime);
    for (int i = keys.size() - 1; i >= 0; --i)
        XTestFakeKeyEvent(m_display, keys[i], False, CurrentTime);
    XFlush(m_display);
    QTest::qWait(kStepPauseMs);
    return true;
}

void XTestScreen::drag(const QPoint& from, const QPoint& to, int steps)
{
    moveTo(from);
    press();
    // Each point is worked out from the start, not from the previous point, so rounding does not
    // add up and the last step lands exactly on the end. From (200, 200) to (500, 400) in 10
    // steps, the first move goes to (230, 220).
    for (int i = 1; i <= steps; ++i)
        moveTo(from + (to - from) * i / steps);
    release();
}

bool XTestScreen::dragWithinOwnLoop(const QPoint& from, const QPoint& to, int steps,
                                    const std::function<void(int)>& duringStep)
{
    // Each step is only sent and made sure of by a round trip: waiting here for events would
    // nest the drag's loop inside this step, where the timer cannot fire again.
    int next = 0;
    // Step 0 moves to the start, 1 presses, 2 to steps + 1 move, and steps + 2 releases. With 10
    // steps that makes last 12, reached on the 13th timeout.
    const int last = steps + 2;
    QTimer timer;
    timer.setInterval(kStepPauseMs);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        // The timer can fire again before the wait below notices the end; such a timeout must not
        // send a second release.
        if (next > last)
            return;
        if (next == 0) {
            XTestFakeMotionEvent(m_display, -1, from.x(), from.y(), CurrentTime);
        } else if (next == 1) {
            XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
        } else if (next <= steps + 1) {
            const int step = next - 1;
            // The callback runs before this step's motion is sent, so the pointer still stands
            // where the previous step left it.
            if (duringStep)
                duringStep(step);
            const QPoint at = from + (to - from) * step / steps;
            XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
        } else {
            XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
        }
        XSync(m_display, False);
        // Counted only after the round trip, so the wait cannot end before the server has taken
        // the release.
        ++next;
    });
    timer.start();
    // The drag's own loop runs nested inside this wait, so the condition is looked at again only
    // once that loop has returned.
    const bool done = QTest::qWaitFor([&] { return next > last; }, 4 * 10000);
    timer.stop();
    return done;
}

QRect XTestScreen::windowGeometry(quint64 window) const
{
    if (!window)
        return QRect();
    // The error handler belongs to the whole process. This sync lets errors of earlier requests
    // reach the previous handler, and the one before the restore makes sure that errors of the
    // requests in between meet ignoreError.
    XSync(m_display, False);
    const auto previous = XSetErrorHandler(ignoreError);
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame, so the origin is translated to the root window instead.
    const bool there = XGetWindowAttributes(m_display, Window(window), &attributes)
        && XTranslateCoordinates(m_display, Window(window), DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    XSync(m_display, False);
    XSetErrorHandler(previous);
    return there ? QRect(x, y, attributes.width, attributes.height) : QRect();
}

bool XTestScreen::isViewable(quint64 window) const
{
    if (!window)
        return false;
    XSync(m_display, False);
    const auto previous = XSetErrorHandler(ignoreError);
    XWindowAttributes attributes;
    const bool viewable = XGetWindowAttributes(m_display, Window(window), &attributes) && attributes.map_state == IsViewable;
    XSync(m_display, False);
    XSetErrorHandler(previous);
    return viewable;
}

quint64 XTestScreen::findOverlayWindow(const QString& name) const
{
    const QVector<quint64> overlays = findTopLevels(name, true);
    // The server lists windows from the bottom of the stack upwards, so among several matches this
    // is the lowest.
    return overlays.isEmpty() ? 0 : overlays.first();
}

QVector<quint64> XTestScreen::findTopLevels(const QString& name, bool overlay) const
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
        return {};
    QVector<quint64> found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // An overlay counts only while it shows. A program's own window passes unmapped too,
        // because its history is wanted even while it is hidden.
        if (!XGetWindowAttributes(m_display, children[i], &attributes) || bool(attributes.override_redirect) != overlay
            || (overlay && attributes.map_state != IsViewable))
            continue;
        if (windowName(m_display, children[i]) == name)
            found.append(children[i]);
    }
    if (children)
        XFree(children);
    return found;
}

void XTestScreen::watchTopLevelWindows()
{
    // This selection belongs to this connection alone and leaves the toolkit's own on the root
    // untouched. The sync puts it in force before the caller goes on to start a program, whose
    // first mapping could otherwise be missed.
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, False);
}

QString XTestScreen::mappings(quint64 window)
{
    // The round trip brings in the notices the server has issued so far, so the loop below does
    // not stop short of them.
    XSync(m_display, False);
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        // Notices for all windows are taken off the queue here, so each is filed under its own
        // window for later calls. A map notice sent by a client is not a real mapping and is
        // skipped.
        if (event.type == MapNotify && !event.xany.send_event)
            m_mappings[event.xmap.window] += QLatin1Char('M');
        else if (event.type == UnmapNotify)
            // A client that withdraws its window itself (a toolkit's hide) also sends the root a
            // copy of the unmap; another client's unmap of it comes without.
            m_mappings[event.xunmap.window] += QLatin1Char(event.xany.send_event ? 'W' : 'U');
    }
    return m_mappings.value(window);
}

void XTestScreen::raise(quint64 window)
{
    XRaiseWindow(m_display, Window(window));
    XSync(m_display, False);
}

bool XTestScreen::hiddenAndShownAgainByItsProgram(const QString& name)
{
    const QVector<quint64> windows = findTopLevels(name, false);
    for (const quint64 window : windows) {
        const QString seen = mappings(window);
        const int withdrawn = seen.indexOf(QLatin1Char('W'));
        // "MUWM" passes, with W at 2 and M at 3. "MUM" fails because another client did the
        // unmapping, and "MUW" fails until the window is mapped again.
        if (withdrawn >= 0 && seen.indexOf(QLatin1Char('M'), withdrawn) > withdrawn)
            return true;
    }
    return false;
}
