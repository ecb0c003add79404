#include "platform/WindowMetrics.h"

#include "platform/ProcessWide.h"

#include <QWindow>

namespace Platform {
namespace {

// On X11 the window manager reparents a window into its frame and reports the frame's extents;
// Qt gives them as the window's frame margins once the window is mapped.
class LinuxWindowMetrics : public IWindowMetrics
{
public:
    int captionHeight(const QWindow* window) override
    {
        if (!window || window->visibility() == QWindow::FullScreen)
            return 0;
        return qMax(0, window->frameMargins().top());
    }
};

using Metrics = ProcessWide<IWindowMetrics, LinuxWindowMetrics>;

} // namespace

IWindowMetrics& windowMetrics()
{
    return Metrics::get();
}

void setWindowMetrics(IWindowMetrics* metrics)
{
    Metrics::replace(metrics);
}

} // namespace Platform
