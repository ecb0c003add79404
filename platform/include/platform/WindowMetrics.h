#pragma once
// Window measures the window manager decides. The board program subtracts a window's caption (its
// title bar) from the screen when it computes the drawing area and fills the screen itself where no
// window manager runs; see-through tool windows ask whether anything composes them over the desktop. One process-wide answerer, which tests replace with
// FakeWindowMetrics.

class QWindow;

namespace Platform {

class IWindowMetrics
{
public:
    virtual ~IWindowMetrics() = default;

    // Height in pixels of the caption above window's client area; 0 without a window or while
    // the window has no frame (not shown yet, full screen, frameless, or no window manager).
    virtual int captionHeight(const QWindow* window) = 0;
    // Whether a compositing manager runs, so that a translucent window shows the desktop where it
    // paints nothing; without one those parts come out black. Asked anew at each call (one may
    // start or end at any time). On X11, whether _NET_WM_CM_S<screen> has an owner.
    virtual bool compositingManagerRunning() = 0;
    // Whether a window manager runs, which maximises windows into the work area and makes them full
    // screen on request; without one a window keeps the size it asks for. Asked anew at each call.
    // On X11, whether the root window names a live window manager's check window
    // (_NET_SUPPORTING_WM_CHECK); other window systems place windows themselves.
    virtual bool windowManagerRunning() = 0;
};

// The metrics of this process: the Linux ones unless a test has set others.
IWindowMetrics& windowMetrics();
// Replaces the metrics (not owned); null restores the Linux ones.
void setWindowMetrics(IWindowMetrics* metrics);

} // namespace Platform
