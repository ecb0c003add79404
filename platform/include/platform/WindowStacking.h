#pragma once
// The place of a window among the desktop's windows. The board program brings its main window back
// in front of everything when desktop annotation ends. One process-wide stacking, which tests
// replace with FakeWindowStacking.

class QWindow;

namespace Platform {

class IWindowStacking
{
public:
    virtual ~IWindowStacking() = default;

    // Puts the window above the desktop's other windows and gives it the keyboard focus; nothing
    // for a null window. The window keeps its normal stacking afterwards (it does not stay on top).
    virtual void bringToFront(QWindow* window) = 0;
};

// The stacking of this process: the Linux one unless a test has set another.
IWindowStacking& windowStacking();
// Replaces the stacking (not owned); null restores the Linux one.
void setWindowStacking(IWindowStacking* stacking);

} // namespace Platform
