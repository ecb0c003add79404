#include "platform/WindowMetrics.h"

#include "platform/ProcessWide.h"
#include "XcbReply.h"

#include <QByteArray>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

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

    // A compositing manager of an X screen owns the selection _NET_WM_CM_S<screen number>. Other
    // window systems (Wayland, and the offscreen one, which shows no desktop below) compose every
    // window themselves.
    bool compositingManagerRunning() override
    {
        if (!QX11Info::isPlatformX11())
            return true;
        xcb_connection_t* connection = QX11Info::connection();
        if (!connection)
            return false;
        const QByteArray name = QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(QX11Info::appScreen());
        // Only an existing atom can name an owned selection.
        const auto atom = take(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr));
        if (!atom || atom->atom == XCB_ATOM_NONE)
            return false;
        const auto owner = take(
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
        return owner && owner->owner != XCB_NONE;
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
