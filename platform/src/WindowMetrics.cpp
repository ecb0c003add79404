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
        // Only an existing atom can name an owned selection.
        const xcb_atom_t selection =
            existingAtom(connection, QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(QX11Info::appScreen()));
        if (selection == XCB_ATOM_NONE)
            return false;
        const auto owner = take(
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
        return owner && owner->owner != XCB_NONE;
    }

    // An EWMH window manager names its check window on the root window and on that window itself;
    // a name left behind by a manager that ended points to a window that is gone or says otherwise.
    bool windowManagerRunning() override
    {
        if (!QX11Info::isPlatformX11())
            return true;
        xcb_connection_t* connection = QX11Info::connection();
        const xcb_atom_t property = existingAtom(connection, QByteArrayLiteral("_NET_SUPPORTING_WM_CHECK"));
        if (property == XCB_ATOM_NONE)
            return false;
        const auto checkWindowOf = [connection, property](xcb_window_t window) -> xcb_window_t {
            const auto reply = take(xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
            if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32
                || xcb_get_property_value_length(reply.get()) < 4)
                return XCB_NONE;
            return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        };
        const xcb_window_t check = checkWindowOf(QX11Info::appRootWindow());
        return check != XCB_NONE && checkWindowOf(check) == check;
    }

private:
    // The atom of that name when the server has one already, else XCB_ATOM_NONE (also without a
    // connection): nothing that a manager set can be found under a name no client has used.
    static xcb_atom_t existingAtom(xcb_connection_t* connection, const QByteArray& name)
    {
        if (!connection)
            return XCB_ATOM_NONE;
        const auto atom = take(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr));
        return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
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
