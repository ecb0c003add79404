#pragma once
// Where a top-level window takes the pointer. Outside its input region, clicks, wheel turns and
// pen strokes reach the windows below it, as if it were not there; its picture is unchanged.
// Desktop annotation mode keeps only its toolbar for the pointer in mouse mode. One process-wide
// layer, which tests replace with FakeWindowInputRegion.

#include <QRegion>

class QWindow;

namespace Platform {

class IWindowInputRegion
{
public:
    virtual ~IWindowInputRegion() = default;

    // Limits the window's input to `region`, in the window's own coordinates (an empty region lets
    // everything through). The window's native window is created if it does not exist yet; nothing
    // for a null window or where the display cannot shape input.
    virtual void setRegion(QWindow* window, const QRegion& region) = 0;
    // The whole window takes the pointer again.
    virtual void setWhole(QWindow* window) = 0;
    // The input region the display holds for the window, in its own coordinates: the whole window
    // when it has none of its own, an empty region for a window that has no native window.
    virtual QRegion region(QWindow* window) const = 0;
};

// The input region layer of this process: the Linux one unless a test has set another.
IWindowInputRegion& windowInputRegion();
// Replaces the layer (not owned); null restores the Linux one.
void setWindowInputRegion(IWindowInputRegion* layer);

} // namespace Platform
