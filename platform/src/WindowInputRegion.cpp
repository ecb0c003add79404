#include "platform/WindowInputRegion.h"

#include "platform/ProcessWide.h"
#include "XcbReply.h"

#include <QLoggingCategory>
#include <QWindow>
#include <QX11Info>

#include <cmath>
#include <vector>

#include <xcb/shape.h>
#include <xcb/xcb.h>

Q_LOGGING_CATEGORY(lcInputRegion, "kt.platform.inputregion", QtInfoMsg)

namespace Platform {
namespace {

// The shape extension's input kind on the window Qt made: X11's counterpart of letting the pointer
// through a window's transparent pixels. Requests go on Qt's own connection, so they follow the
// window's creation in order. The display works in device pixels, our callers in Qt's.
class LinuxWindowInputRegion : public IWindowInputRegion
{
public:
    void setRegion(QWindow* window, const QRegion& region) override
    {
        xcb_connection_t* connection = shapingConnection(window);
        if (!connection)
            return;
        const qreal ratio = window->devicePixelRatio();
        std::vector<xcb_rectangle_t> rectangles;
        for (const QRect& rect : region) {
            const int left = int(std::floor(rect.left() * ratio));
            const int top = int(std::floor(rect.top() * ratio));
            const int right = int(std::ceil((rect.right() + 1) * ratio));
            const int bottom = int(std::ceil((rect.bottom() + 1) * ratio));
            rectangles.push_back({qint16(left), qint16(top), quint16(right - left), quint16(bottom - top)});
        }
        xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                             xcb_window_t(window->winId()), 0, 0, quint32(rectangles.size()), rectangles.data());
        xcb_flush(connection);
    }

    void setWhole(QWindow* window) override
    {
        xcb_connection_t* connection = shapingConnection(window);
        if (!connection)
            return;
        // No mask: the server goes back to the window's default input region, all of it.
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, xcb_window_t(window->winId()), 0, 0,
                       XCB_NONE);
        xcb_flush(connection);
    }

    QRegion region(QWindow* window) const override
    {
        xcb_connection_t* connection = shapingConnection(window);
        if (!connection || !window->handle())
            return QRegion();
        const auto reply = take(xcb_shape_get_rectangles_reply(
            connection, xcb_shape_get_rectangles(connection, xcb_window_t(window->winId()), XCB_SHAPE_SK_INPUT),
            nullptr));
        if (!reply)
            return QRegion();
        const qreal ratio = window->devicePixelRatio();
        const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
        QRegion region;
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i) {
            const xcb_rectangle_t& r = rectangles[i];
            region += QRect(int(r.x / ratio), int(r.y / ratio), int(std::ceil(r.width / ratio)),
                            int(std::ceil(r.height / ratio)));
        }
        return region;
    }

private:
    // Qt's connection when the window can be shaped, otherwise null (told once).
    xcb_connection_t* shapingConnection(QWindow* window) const
    {
        if (!window)
            return nullptr;
        xcb_connection_t* connection = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
        const xcb_query_extension_reply_t* shape = connection ? xcb_get_extension_data(connection, &xcb_shape_id) : nullptr;
        if (shape && shape->present)
            return connection;
        if (!m_toldCannotShape)
            qCInfo(lcInputRegion) << "The display cannot shape a window's input: every window takes the whole pointer.";
        m_toldCannotShape = true;
        return nullptr;
    }

    mutable bool m_toldCannotShape = false;
};

using InputRegions = ProcessWide<IWindowInputRegion, LinuxWindowInputRegion>;

} // namespace

IWindowInputRegion& windowInputRegion()
{
    return InputRegions::get();
}

void setWindowInputRegion(IWindowInputRegion* layer)
{
    InputRegions::replace(layer);
}

} // namespace Platform
