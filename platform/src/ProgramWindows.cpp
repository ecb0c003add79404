#include "platform/ProgramWindows.h"

#include "platform/ProcessWide.h"
#include "XcbReply.h"

#include <QByteArray>
#include <QHash>
#include <QLoggingCategory>

#include <cstdlib>

#include <xcb/xcb.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

Q_LOGGING_CATEGORY(lcProgramWindows, "kt.platform.windows", QtInfoMsg)

namespace Platform {
namespace {

// Window managers put a client window one or two levels below the root, inside their frames.
constexpr int kSearchDepth = 3;
// A window list goes no deeper and grows no longer than this, whatever the tree holds.
constexpr int kListDepth = 64;
constexpr int kListLength = 20000;
// Titles are read up to this many 32-bit units.
constexpr uint32_t kTitleUnits = 1024;
// _NET_WM_STATE client messages: add a state; the request comes from a pager-like program, which
// window managers honour over focus-stealing rules.
constexpr uint32_t kNetWmStateAdd = 1;
constexpr uint32_t kSourcePager = 2;

// Its own connection to the X server, so that it works in a program on any Qt platform (the
// board's tests run offscreen) and never disturbs the toolkit's event stream.
class X11ProgramWindows : public IProgramWindows
{
public:
    ~X11ProgramWindows() override
    {
        disconnect();
        if (m_xlib)
            XCloseDisplay(m_xlib);
    }

    WindowEntry foregroundWindow() override
    {
        if (!connected())
            return {};
        const auto active = property(m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
        if (!active || active->format != 32 || xcb_get_property_value_length(active.get()) < 4)
            return {};
        const xcb_window_t window = *static_cast<const xcb_window_t*>(xcb_get_property_value(active.get()));
        if (window == XCB_WINDOW_NONE)
            return {};
        return entryOf(window);
    }

    QPoint pointerPosition() override
    {
        if (!connected())
            return {};
        const auto reply = take(xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
        return reply ? QPoint(reply->root_x, reply->root_y) : QPoint();
    }

    void movePointer(const QPoint& at) override
    {
        if (!connected())
            return;
        xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, int16_t(at.x()), int16_t(at.y()));
        // The click that follows goes through the other connection: the move must have landed.
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    bool leftClick() override
    {
        if (!m_xlib && !m_noXTest) {
            m_xlib = XOpenDisplay(nullptr);
            int event = 0, error = 0, major = 0, minor = 0;
            if (m_xlib && !XTestQueryExtension(m_xlib, &event, &error, &major, &minor)) {
                XCloseDisplay(m_xlib);
                m_xlib = nullptr;
            }
            if (!m_xlib) {
                m_noXTest = true;
                qCInfo(lcProgramWindows) << "No XTest on this display: clicks are not sent";
            }
        }
        if (!m_xlib)
            return false;
        XTestFakeButtonEvent(m_xlib, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_xlib, 1, False, CurrentTime);
        XSync(m_xlib, False);
        return true;
    }

    QList<WindowEntry> topLevelWindows() override
    {
        QList<WindowEntry> list;
        if (!connected())
            return list;
        for (const xcb_window_t window : childrenTopFirst(m_root))
            addClients(window, kSearchDepth, list);
        return list;
    }

    QList<WindowEntry> childWindows(ProgramWindow parent) override
    {
        QList<WindowEntry> list;
        if (!parent || !connected())
            return list;
        // Depth first without recursion: the next window to list is on top of the stack.
        struct Pending
        {
            xcb_window_t window;
            int depth;
        };
        QList<Pending> stack;
        const auto push = [this, &stack](xcb_window_t window, int depth) {
            const QList<xcb_window_t> children = childrenTopFirst(window);
            for (auto it = children.crbegin(); it != children.crend(); ++it)
                stack.append(Pending{*it, depth});
        };
        push(xcb_window_t(parent), 1);
        while (!stack.isEmpty() && list.size() < kListLength) {
            const Pending next = stack.takeLast();
            list.append(entryOf(next.window));
            if (next.depth < kListDepth)
                push(next.window, next.depth + 1);
        }
        return list;
    }

    ProgramWindow findWindow(const QString& title) override
    {
        if (title.isEmpty() || !connected())
            return 0;
        return search(m_root, title, kSearchDepth);
    }

    void hideWindow(ProgramWindow window) override
    {
        if (!window || !connected())
            return;
        xcb_unmap_window(m_connection, xcb_window_t(window));
        xcb_flush(m_connection);
    }

    void showWindow(ProgramWindow window) override
    {
        if (!window || !connected())
            return;
        xcb_map_window(m_connection, xcb_window_t(window));
        // A window manager restores a minimised window and gives it the focus on this request.
        sendToRoot(xcb_window_t(window), atom("_NET_ACTIVE_WINDOW"), {kSourcePager, XCB_CURRENT_TIME, 0, 0, 0});
        xcb_flush(m_connection);
    }

    void setTopmost(ProgramWindow window) override
    {
        if (!window || !connected())
            return;
        const xcb_window_t id = xcb_window_t(window);
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_connection, id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        const xcb_atom_t state = atom("_NET_WM_STATE");
        const xcb_atom_t stateAbove = atom("_NET_WM_STATE_ABOVE");
        // A mapped window's state belongs to the window manager, which is asked; one not (yet)
        // mapped carries the state itself, which the window manager reads when it maps it.
        if (!isViewable(id))
            addToAtomList(id, state, stateAbove);
        sendToRoot(id, state, {kNetWmStateAdd, stateAbove, 0, kSourcePager, 0});
        xcb_flush(m_connection);
    }

private:
    bool connected()
    {
        if (m_connection && !xcb_connection_has_error(m_connection)) {
            // The errors of requests on windows that have gone meanwhile; nothing else arrives.
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
                std::free(event);
            return true;
        }
        disconnect();
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection)) {
            if (!m_toldNoDisplay)
                qCInfo(lcProgramWindows) << "No X display: other programs' windows are neither found nor moved.";
            m_toldNoDisplay = true;
            disconnect();
            return false;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        if (!screens.rem) {
            disconnect();
            return false;
        }
        m_root = screens.data->root;
        m_toldNoDisplay = false;
        return true;
    }

    void disconnect()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_connection = nullptr;
        m_atoms.clear();
    }

    xcb_atom_t atom(const char* name)
    {
        const auto known = m_atoms.constFind(name);
        if (known != m_atoms.constEnd())
            return *known;
        auto reply = take(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name), nullptr));
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        m_atoms.insert(name, value);
        return value;
    }

    // The window's _NET_WM_NAME, else its WM_NAME; null when it has neither.
    QString titleOf(xcb_window_t window)
    {
        const xcb_atom_t utf8 = atom("UTF8_STRING");
        if (auto name = property(window, atom("_NET_WM_NAME"), utf8); name && name->type == utf8)
            return QString::fromUtf8(propertyBytes(name.get()));
        if (auto name = property(window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY); name && name->type != XCB_ATOM_NONE) {
            const QByteArray bytes = propertyBytes(name.get());
            // STRING is Latin-1; the compound text of the ASCII names we look for reads alike.
            return name->type == utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        }
        return QString();
    }

    XcbReply<xcb_get_property_reply_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        return take(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, kTitleUnits), nullptr));
    }

    static QByteArray propertyBytes(xcb_get_property_reply_t* reply)
    {
        if (reply->format != 8)
            return QByteArray();
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    }

    // Depth-first from the top of the stacking order, as a window list of the desktop is read.
    xcb_window_t search(xcb_window_t parent, const QString& title, int depth)
    {
        auto tree = take(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr));
        if (!tree)
            return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        for (int i = count - 1; i >= 0; --i) {
            if (titleOf(children[i]) == title)
                return children[i];
            if (depth > 1) {
                if (const xcb_window_t found = search(children[i], title, depth - 1))
                    return found;
            }
        }
        return 0;
    }

    // The children of a window in stacking order, the uppermost first; empty for one that has gone.
    QList<xcb_window_t> childrenTopFirst(xcb_window_t parent)
    {
        QList<xcb_window_t> children;
        auto tree = take(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr));
        if (!tree)
            return children;
        const xcb_window_t* ids = xcb_query_tree_children(tree.get());
        for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i)
            children.append(ids[i]);
        return children;
    }

    // The class part of WM_CLASS; null when the window has none.
    QString classOf(xcb_window_t window)
    {
        auto classes = property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        if (!classes || classes->type == XCB_ATOM_NONE)
            return QString();
        // WM_CLASS holds the instance name, then the class, each ended by a zero byte.
        const QList<QByteArray> names = propertyBytes(classes.get()).split('\0');
        return names.size() >= 2 ? QString::fromLatin1(names.at(1)) : QString(QLatin1String(""));
    }

    WindowEntry entryOf(xcb_window_t window)
    {
        WindowEntry entry;
        entry.window = window;
        entry.className = classOf(window);
        entry.title = titleOf(window);
        auto geometry = take(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        auto origin = take(xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
        if (geometry && origin)
            entry.geometry = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        auto attributes = take(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        entry.shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        entry.fullScreen = hasState(window, "_NET_WM_STATE_FULLSCREEN")
            || (attributes && attributes->override_redirect && entry.geometry.contains(screenRect()));
        // Every window a client makes carries the client's resource base in its id.
        entry.program = window & ~xcb_get_setup(m_connection)->resource_id_mask;
        return entry;
    }

    bool hasState(xcb_window_t window, const char* state)
    {
        const xcb_atom_t wanted = atom(state);
        auto states = property(window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        if (!states || states->format != 32)
            return false;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
        for (int i = 0; i < xcb_get_property_value_length(states.get()) / 4; ++i) {
            if (atoms[i] == wanted)
                return true;
        }
        return false;
    }

    QRect screenRect()
    {
        auto screen = take(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr));
        return screen ? QRect(0, 0, screen->width, screen->height) : QRect();
    }

    // The window itself when it is a client window, else the client windows inside it (a frame).
    // A window right below the root that bypasses the window manager counts when it has a title:
    // such a window, a program's full-screen show without a window manager among them, often
    // carries no class.
    void addClients(xcb_window_t window, int depth, QList<WindowEntry>& list)
    {
        if (list.size() >= kListLength)
            return;
        if (!classOf(window).isNull() || (depth == kSearchDepth && isTitledOverlay(window))) {
            list.append(entryOf(window));
            return;
        }
        if (depth <= 1)
            return;
        for (const xcb_window_t child : childrenTopFirst(window))
            addClients(child, depth - 1, list);
    }

    bool isTitledOverlay(xcb_window_t window)
    {
        auto attributes = take(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return attributes && attributes->override_redirect && !titleOf(window).isEmpty();
    }

    bool isViewable(xcb_window_t window)
    {
        auto attributes = take(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    void addToAtomList(xcb_window_t window, xcb_atom_t list, xcb_atom_t value)
    {
        auto current = property(window, list, XCB_ATOM_ATOM);
        if (current && current->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get()));
            const int count = xcb_get_property_value_length(current.get()) / 4;
            for (int i = 0; i < count; ++i) {
                if (atoms[i] == value)
                    return;
            }
        }
        xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, window, list, XCB_ATOM_ATOM, 32, 1, &value);
    }

    // A client message about `window`, sent to the root window for the window manager.
    void sendToRoot(xcb_window_t window, xcb_atom_t type, std::initializer_list<uint32_t> data)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = type;
        int i = 0;
        for (const uint32_t value : data)
            event.data.data32[i++] = value;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    QHash<QByteArray, xcb_atom_t> m_atoms;
    bool m_toldNoDisplay = false;
    Display* m_xlib = nullptr;  // the XTest connection, opened at the first click
    bool m_noXTest = false;
};

using Windows = ProcessWide<IProgramWindows, X11ProgramWindows>;

} // namespace

IProgramWindows& programWindows()
{
    return Windows::get();
}

void setProgramWindows(IProgramWindows* windows)
{
    Windows::replace(windows);
}

} // namespace Platform
