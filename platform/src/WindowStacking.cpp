#include "platform/WindowStacking.h"

#include "platform/ProcessWide.h"

#include <QWindow>

namespace Platform {
namespace {

// X11 has no top-most-for-a-moment: the window is raised and asks the window manager for the
// focus (_NET_ACTIVE_WINDOW), which a window manager grants to a program the user was working in.
class LinuxWindowStacking : public IWindowStacking
{
public:
    void bringToFront(QWindow* window) override
    {
        if (!window)
            return;
        window->raise();
        window->requestActivate();
    }
};

using Stackings = ProcessWide<IWindowStacking, LinuxWindowStacking>;

} // namespace

IWindowStacking& windowStacking()
{
    return Stackings::get();
}

void setWindowStacking(IWindowStacking* stacking)
{
    Stackings::replace(stacking);
}

} // namespace Platform
