/*
 * Turns pen packets into ink on a window while the contact is still down. A press opens an entry
 * in m_live, later packets append points to it and paint them into m_layer, and the release either
 * moves the stroke to m_kept or drops it. When m_layerStale is set or the window's size has
 * changed, ensureLayer rebuilds the image from those two collections; otherwise new ink is added
 * on top of it. The window is only asked to repaint, so its paint has to call Draw for the ink to
 * show.
 */
#include "DynamicRenderer.h"

#include "StylusLog.h"

#include "platform/stylus/IRealTimeStylus.h"
#include "platform/stylus/ScreenMetrics.h"

#include <QPainter>

namespace Platform::Stylus {

using namespace Platform::Com;

DynamicRenderer::DynamicRenderer()
    : m_attributes(ComPtr<InkDrawingAttributes>::adopt(new InkDrawingAttributes))
{
}

DynamicRenderer::~DynamicRenderer() = default;

HRESULT DynamicRenderer::QueryInterface(const QUuid& iid, void** object)
{
    // The object has two interface bases at different addresses, so each answer needs its own
    // cast. IUnknown goes through IDynamicRenderer every time, because COM compares objects by
    // that pointer.
    return answer(iid, object, {{IID_IUnknown, static_cast<IDynamicRenderer*>(this)},
                                {IID_IDynamicRenderer, static_cast<IDynamicRenderer*>(this)},
                                {IID_IStylusSyncPlugin, static_cast<IStylusSyncPlugin*>(this)}});
}

HRESULT DynamicRenderer::put_HWND(WindowHandle window)
{
    // A handle without a widget, 0 included, leaves the previous window and its layer in use.
    QWidget* widget = QWidget::find(WId(window));
    if (!widget) {
        qCWarning(lcStylus) << "The live ink renderer was given window" << window << ", which this program does not have.";
        return E_INVALIDARG;
    }
    m_window = widget;
    m_layerStale = true;
    return S_OK;
}

HRESULT DynamicRenderer::put_Enabled(bool enabled)
{
    // Looked at only when a contact goes down: a stroke already in m_live goes on to its release
    // after disabling.
    m_enabled = enabled;
    return S_OK;
}

HRESULT DynamicRenderer::get_Enabled(bool* enabled)
{
    if (!enabled)
        return E_POINTER;
    *enabled = m_enabled;
    return S_OK;
}

HRESULT DynamicRenderer::get_DrawingAttributes(IInkDrawingAttributes** attributes)
{
    // The caller gets the renderer's own object with a reference to release. Changes made through
    // it show in strokes that begin afterwards, since StylusDown copies the values.
    if (!attributes)
        return E_POINTER;
    *attributes = m_attributes.get();
    (*attributes)->AddRef();
    return S_OK;
}

HRESULT DynamicRenderer::put_DataCacheEnabled(bool enabled)
{
    // Read at the release of a stroke, so it also decides about strokes under way; strokes already
    // kept stay until ReleaseCachedData.
    m_dataCache = enabled;
    return S_OK;
}

HRESULT DynamicRenderer::get_DataCacheEnabled(bool* enabled)
{
    if (!enabled)
        return E_POINTER;
    *enabled = m_dataCache;
    return S_OK;
}

HRESULT DynamicRenderer::ReleaseCachedData(quint32 strokeId)
{
    // Ids are unique within m_kept, so the search ends at the first match. An unknown id changes
    // nothing and still succeeds.
    for (int i = 0; i < m_kept.size(); ++i) {
        if (m_kept[i].strokeId == strokeId) {
            // The window still shows it until its next repaint, as the ink on a screen would.
            m_kept.removeAt(i);
            m_layerStale = true;
            break;
        }
    }
    return S_OK;
}

HRESULT DynamicRenderer::Refresh()
{
    if (m_window)
        m_window->update();
    return S_OK;
}

HRESULT DynamicRenderer::Draw(DeviceContext device)
{
    if (!device)
        return E_POINTER;
    // No ink to show: the layer would be transparent. A window that nobody has written on yet
    // keeps no layer of its size.
    if (m_live.isEmpty() && m_kept.isEmpty())
        return S_OK;
    // Both Ready and Repainted leave a layer that can be drawn; a resize since the last point is
    // caught up with here.
    if (ensureLayer() != Layer::None)
        device->drawImage(QPointF(0, 0), m_layer);
    return S_OK;
}

QPointF DynamicRenderer::position(const qint32* packet)
{
    // Each axis has its own resolution: at 96 by 96, a packet starting 2540, 1270 lies at (96,
    // 48).
    const QSize ppi = screenPixelsPerInch();
    return QPointF(himetricToPixels(packet[0], ppi.width()), himetricToPixels(packet[1], ppi.height()));
}

HRESULT DynamicRenderer::StylusDown(IRealTimeStylus*, const StylusInfo& stylus, quint32 propertyCount,
                                    const qint32* packet)
{
    if (!m_enabled || !m_window || propertyCount < 2 || !packet)
        return S_OK;
    // The look is fixed here for the whole stroke. The entry must exist before addPoint, which
    // paints with that look; an entry left under the same id is replaced.
    LiveStroke stroke;
    stroke.look = InkLook::from(m_attributes->values(), screenPixelsPerInch());
    m_live.insert(stylus.cid, stroke);
    addPoint(stylus.cid, position(packet));
    return S_OK;
}

HRESULT DynamicRenderer::Packets(IRealTimeStylus*, const StylusInfo& stylus, quint32 packetCount,
                                 quint32 valueCount, const qint32* values)
{
    if (!m_live.contains(stylus.cid) || packetCount == 0 || !values)
        return S_OK;
    // Packets lie one after another: 12 values in 3 packets make 4 properties each, so the packets
    // start at 0, 4 and 8, and only the first two values of each are used.
    const quint32 properties = valueCount / packetCount;
    if (properties < 2)
        return S_OK;
    for (quint32 i = 0; i < packetCount; ++i)
        addPoint(stylus.cid, position(values + i * properties));
    return S_OK;
}

HRESULT DynamicRenderer::StylusUp(IRealTimeStylus* source, const StylusInfo& stylus, quint32 propertyCount,
                                  const qint32* packet)
{
    if (!m_live.contains(stylus.cid))
        return S_OK;
    if (propertyCount >= 2 && packet)
        addPoint(stylus.cid, position(packet));
    // The end is painted while the stroke is still in m_live. Should ensureLayer rebuild the layer
    // here, it draws live strokes without their end, and paintEnd then adds it.
    if (ensureLayer() != Layer::None) {
        QPainter painter(&m_layer);
        repaintWindow(paintEnd(painter, m_live[stylus.cid]));
    }
    LiveStroke stroke = m_live.take(stylus.cid);
    if (!m_dataCache) {
        // Not kept: the next paint of the window no longer shows it.
        m_layerStale = true;
        return S_OK;
    }
    // Only kept strokes use up an id, starting from 1; until then a stroke carries 0.
    stroke.strokeId = m_nextStrokeId++;
    m_kept.append(stroke);
    if (source) {
        // The announcement follows the append, so a receiver can already release the stroke by
        // this id. The pointer in the record carries no reference of its own.
        const DynamicRendererCachedData record{qint32(stroke.strokeId), this};
        source->AddCustomStylusDataToQueue(GUID_DYNAMIC_RENDERER_CACHED_DATA, sizeof record, &record);
    }
    return S_OK;
}

HRESULT DynamicRenderer::CustomStylusDataAdded(IRealTimeStylus*, const QUuid&, quint32, const void*)
{
    return S_OK;
}

HRESULT DynamicRenderer::Error(IRealTimeStylus*, IStylusPlugin*, quint32, HRESULT)
{
    return S_OK;
}

HRESULT DynamicRenderer::DataInterest(quint32* dataInterest)
{
    if (!dataInterest)
        return E_POINTER;
    *dataInterest = RTSDI_StylusDown | RTSDI_Packets | RTSDI_StylusUp;
    return S_OK;
}

void DynamicRenderer::addPoint(quint32 stylusId, const QPointF& point)
{
    // The point is appended before ensureLayer runs, so that a rebuild includes it. Only a layer
    // that was Ready still lacks the new segment; after a rebuild the whole window has to be
    // repainted, as any part of the image may have changed.
    LiveStroke& stroke = m_live[stylusId];
    stroke.points.append(point);
    switch (ensureLayer()) {
    case Layer::None:
        return;
    case Layer::Repainted:   // the new point is in it already
        repaintWindow(QRectF(m_window->rect()));
        return;
    case Layer::Ready: {
        QPainter painter(&m_layer);
        repaintWindow(paintSegment(painter, stroke, stroke.points.size() - 1));
        return;
    }
    }
}

DynamicRenderer::Layer DynamicRenderer::ensureLayer()
{
    if (!m_window)
        return Layer::None;
    const qreal ratio = m_window->devicePixelRatioF();
    // The image is in device pixels, while strokes stay in window pixels: an 800 by 600 window at
    // ratio 1.5 gets 1200 by 900, and the image's ratio makes the painter scale.
    const QSize size = m_window->size() * ratio;
    if (size.isEmpty())
        return Layer::None;
    if (m_layer.size() == size && !m_layerStale)
        return Layer::Ready;
    if (m_layer.size() != size) {
        m_layer = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_layer.setDevicePixelRatio(ratio);
    }
    // A new QImage holds undefined pixels and a stale one holds old ink, so both are cleared
    // first. Kept strokes follow oldest first, with live ones on top.
    m_layer.fill(Qt::transparent);
    QPainter painter(&m_layer);
    for (const LiveStroke& stroke : qAsConst(m_kept))
        paintStroke(painter, stroke, true);
    for (const LiveStroke& stroke : qAsConst(m_live))
        paintStroke(painter, stroke, false);
    m_layerStale = false;
    return Layer::Repainted;
}

void DynamicRenderer::repaintWindow(const QRectF& rect)
{
    // An empty rectangle means nothing was painted. Rounding outwards keeps partly covered pixels
    // at the edges in the repaint.
    if (m_window && !rect.isEmpty())
        m_window->update(rect.toAlignedRect());
}

} // namespace Platform::Stylus
