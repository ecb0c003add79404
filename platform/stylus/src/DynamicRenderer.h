#pragma once
// The Linux live ink renderer. It paints every segment of a stroke into an ink layer (an image of the
// window's size) as it arrives and asks the window to repaint just that segment; Draw puts the
// layer into the window's paint. The cost of a point does not grow with the strokes kept.

#include "InkDrawingAttributes.h"
#include "LiveStroke.h"

#include "platform/com/ComObject.h"
#include "platform/com/ComPtr.h"
#include "platform/stylus/IDynamicRenderer.h"
#include "platform/stylus/IStylusPlugin.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace Platform::Stylus {

class DynamicRenderer final : public Com::ComObject<IDynamicRenderer, IStylusSyncPlugin>
{
public:
    DynamicRenderer();

    HRESULT QueryInterface(const QUuid& iid, void** object) override;

    HRESULT put_HWND(WindowHandle window) override;
    HRESULT put_Enabled(bool enabled) override;
    HRESULT get_Enabled(bool* enabled) override;
    HRESULT get_DrawingAttributes(IInkDrawingAttributes** attributes) override;
    HRESULT put_DataCacheEnabled(bool enabled) override;
    HRESULT get_DataCacheEnabled(bool* enabled) override;
    HRESULT ReleaseCachedData(quint32 strokeId) override;
    HRESULT Refresh() override;
    HRESULT Draw(DeviceContext device) override;

    HRESULT StylusDown(IRealTimeStylus* source, const StylusInfo& stylus, quint32 propertyCount,
                       const qint32* packet) override;
    HRESULT StylusUp(IRealTimeStylus* source, const StylusInfo& stylus, quint32 propertyCount,
                     const qint32* packet) override;
    HRESULT Packets(IRealTimeStylus* source, const StylusInfo& stylus, quint32 packetCount, quint32 valueCount,
                    const qint32* values) override;
    HRESULT CustomStylusDataAdded(IRealTimeStylus* source, const QUuid& guidId, quint32 size,
                                  const void* data) override;
    HRESULT Error(IRealTimeStylus* source, IStylusPlugin* plugin, quint32 dataInterest, HRESULT errorCode) override;
    HRESULT DataInterest(quint32* dataInterest) override;

private:
    ~DynamicRenderer() override;

    // The window position of a packet.
    static QPointF position(const qint32* packet);
    // Adds a point to the contact's stroke, paints its segment and asks for the repaint.
    void addPoint(quint32 stylusId, const QPointF& point);
    enum class Layer { None, Repainted, Ready };
    // Brings the layer to the window's size and repaints it from the strokes when it is stale;
    // None while there is no window to paint for.
    Layer ensureLayer();
    void repaintWindow(const QRectF& rect);

    QPointer<QWidget> m_window;
    bool m_enabled = false;
    bool m_dataCache = false;
    Com::ComPtr<InkDrawingAttributes> m_attributes;
    QHash<quint32, LiveStroke> m_live;   // by stylus id, while the contact is down
    QList<LiveStroke> m_kept;            // finished strokes, oldest first, until released
    quint32 m_nextStrokeId = 1;
    QImage m_layer;
    bool m_layerStale = true;
};

} // namespace Platform::Stylus
