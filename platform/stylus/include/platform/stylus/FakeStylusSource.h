#pragma once
// A stylus source that tests drive by hand: it accepts every window and feeds the packets it is
// given to the stylus object attached last. Installs itself for its lifetime.

#include "platform/com/ComPtr.h"
#include "platform/stylus/IDynamicRenderer.h"
#include "platform/stylus/IInkDrawingAttributes.h"
#include "platform/stylus/IRealTimeStylus.h"
#include "platform/stylus/IStylusPlugin.h"
#include "platform/stylus/IStylusSource.h"
#include "platform/stylus/ScreenMetrics.h"
#include "platform/stylus/StylusTypes.h"

#include <QPointF>
#include <QSize>
#include <QVector>

#include <utility>

namespace Platform::Stylus {

class FakeStylusSource : public IStylusSource
{
public:
    FakeStylusSource() { setStylusSource(this); }
    ~FakeStylusSource() override { setStylusSource(nullptr); }

    Status attach(WindowHandle window, IStylusPacketSink* sink) override
    {
        detach(sink);
        m_attached.append({window, sink});
        ++attachCount;
        return Status::ok();
    }
    void detach(IStylusPacketSink* sink) override
    {
        for (int i = m_attached.size() - 1; i >= 0; --i) {
            if (m_attached[i].second == sink)
                m_attached.remove(i);
        }
    }

    // The stylus object attached last, null when none is.
    IStylusPacketSink* sink() const { return m_attached.isEmpty() ? nullptr : m_attached.last().second; }
    WindowHandle window() const { return m_attached.isEmpty() ? 0 : m_attached.last().first; }

    void down(quint32 stylusId, const QVector<qint32>& packet) { if (auto* s = sink()) s->stylusDown(stylusId, packet); }
    void move(quint32 stylusId, const QVector<qint32>& packet) { packets(stylusId, 1, packet); }
    void packets(quint32 stylusId, quint32 count, const QVector<qint32>& values)
    {
        if (auto* s = sink())
            s->packets(stylusId, count, values);
    }
    void up(quint32 stylusId, const QVector<qint32>& packet) { if (auto* s = sink()) s->stylusUp(stylusId, packet); }

    // A packet of X and Y at a window position in pixels, at the screen's resolution.
    static QVector<qint32> packet(QPointF pixels)
    {
        const QSize ppi = screenPixelsPerInch();
        return {pixelsToHimetric(pixels.x(), ppi.width()), pixelsToHimetric(pixels.y(), ppi.height())};
    }
    // The same with the contact's width and height in pixels as third and fourth values.
    static QVector<qint32> packet(QPointF pixels, QSize contact)
    {
        const QSize ppi = screenPixelsPerInch();
        return packet(pixels) << pixelsToHimetric(contact.width(), ppi.width())
                              << pixelsToHimetric(contact.height(), ppi.height());
    }

    // The live ink renderer of the stylus object attached last (its first synchronous plug-in), and
    // the attributes it draws with; empty when there is none.
    Com::ComPtr<IDynamicRenderer> renderer() const
    {
        Com::ComPtr<IStylusSyncPlugin> sync;
        IStylusPacketSink* s = sink();
        if (!s || !s->stylus() || Com::failed(s->stylus()->GetStylusSyncPlugin(0, sync.put())))
            return {};
        return sync.as<IDynamicRenderer>(IID_IDynamicRenderer);
    }
    Com::ComPtr<IInkDrawingAttributes> drawingAttributes() const
    {
        Com::ComPtr<IInkDrawingAttributes> attributes;
        if (const auto live = renderer())
            live->get_DrawingAttributes(attributes.put());
        return attributes;
    }

    int attachCount = 0;

private:
    QVector<std::pair<WindowHandle, IStylusPacketSink*>> m_attached;
};

} // namespace Platform::Stylus
