/*
 * Joins a stylus part and a drawing part around one stroke builder: packets become pixels and go
 * into the builder, which calls back with batches of brush points to paint on the client's
 * painter. The callbacks run inside the builder's calls, so a batch is drawn before the stylus
 * notification returns. Without an active painter the builder still runs and the batch is kept,
 * but nothing is painted. A client therefore sets the device before a stroke, and again after
 * Clear, which drops it.
 */
#include "MyWritingBrushRender.h"

#include "InkUnits.h"
#include "ModuleLock.h"
#include "QuillmarkClasses.h"

#include <QPainter>
#include <QWidget>

#include <utility>

using namespace Platform::Com;
using namespace Platform::Stylus;
using Quillmark::BrushPoint;
using Quillmark::BrushPoints;

namespace {

// The renderer made last; null once it is destroyed, so that nothing reaches a freed one.
MyWritingBrushRender* s_newest = nullptr;

// A dot is a line this short with round caps: its diameter is the pen's width.
constexpr qreal kDotLength = 0.001;

} // namespace

MyWritingBrushRender::MyWritingBrushRender()
{
    lockModule();
    // Captures a bare this, which holds because the builder is a member and its callbacks go with
    // the renderer.
    const auto draw = [this](BrushPoints points) { m_xMyCustomRender.draw(std::move(points)); };
    m_builder.setSegmentCallback(draw);
    m_builder.setEndCallback(draw);
    s_newest = this;
}

MyWritingBrushRender::~MyWritingBrushRender()
{
    // An older renderer that goes away must leave the newest in place. When the newest goes, the
    // pointer does not fall back to an older one.
    if (s_newest == this)
        s_newest = nullptr;
    unlockModule();
}

HRESULT MyWritingBrushRender::QueryInterface(const QUuid& iid, void** object)
{
    return answer(iid, object, {{IID_IUnknown, static_cast<IDispatch*>(this)},
                                {IID_IDispatch, static_cast<IDispatch*>(this)},
                                {IID_ICustomRenderer, &m_xMyCustomRender},
                                {IID_IStylusAsyncPlugin, &m_xMyStylusSyncPlugin}});
}

// The renderer loses its device here, as with a client's own Clear, and paints nothing until the
// next SetHDC.
void MyWritingBrushRender::clearNewest()
{
    if (s_newest)
        s_newest->m_xMyCustomRender.Clear();
}

HRESULT MyWritingBrushRender::XMyCustomRender::SetHDC(DeviceContext hDC)
{
    m_device = hDC;
    // Applies a width and colour set before the device was known.
    selectPen();
    return S_OK;
}

HRESULT MyWritingBrushRender::XMyCustomRender::Clear()
{
    if (deviceReady()) {
        QPaintDevice* device = m_device->device();
        // Only a widget can be asked to repaint, and this check is what makes the cast below
        // valid.
        if (device && device->devType() == QInternal::Widget)
            static_cast<QWidget*>(device)->update();
    }
    // The client may end the painter from now on.
    m_device = nullptr;
    return S_OK;
}

HRESULT MyWritingBrushRender::XMyCustomRender::SetPenWidth(int width, qint32 bUpdate)
{
    m_penWidth = width;
    // The builder takes the width whatever bUpdate says; the flag governs only the pen on the
    // device.
    m_owner.m_builder.setMaxWidth(&width);
    if (bUpdate)
        selectPen();
    return S_OK;
}

HRESULT MyWritingBrushRender::XMyCustomRender::SetPenColor(quint32 color, qint32 bUpdate)
{
    m_penColor = color;
    // Without the update the new colour still reaches the next batch, since drawPoints makes its
    // pen from the field.
    if (bUpdate)
        selectPen();
    return S_OK;
}

HRESULT MyWritingBrushRender::XMyCustomRender::drawPoints()
{
    if (m_brushPoints.isEmpty() || !deviceReady())
        return S_OK;
    QPen pen(colorFromBgr(m_penColor), qMax(0, m_penWidth), Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    // Saved and restored so that the pen from selectPen and the client's render hints survive the
    // drawing.
    m_device->save();
    m_device->setRenderHint(QPainter::Antialiasing);
    for (const BrushPoint& point : qAsConst(m_brushPoints)) {
        // The negated test skips NaN as well as zero and negative widths; Qt would draw a width of
        // 0 as a one-pixel line.
        if (!(point.width > 0))
            continue;
        pen.setWidthF(point.width);
        m_device->setPen(pen);
        const QPointF at(point.x, point.y);
        m_device->drawLine(at, at + QPointF(kDotLength, kDotLength));
    }
    m_device->restore();
    return S_OK;
}

void MyWritingBrushRender::XMyCustomRender::draw(BrushPoints points)
{
    // Replaces the batch before it, so a later drawPoints by the client repaints the last batch,
    // not the whole stroke.
    m_brushPoints = std::move(points);
    drawPoints();
}

void MyWritingBrushRender::XMyCustomRender::selectPen()
{
    if (!deviceReady())
        return;
    // The old pen goes back before the current one is read; otherwise a second call would remember
    // this renderer's own pen as the replaced one.
    if (m_pen && m_replacedPen)
        m_device->setPen(*m_replacedPen);
    m_pen = QPen(colorFromBgr(m_penColor), qMax(0, m_penWidth), Qt::SolidLine);
    m_replacedPen = m_device->pen();
    m_device->setPen(*m_pen);
}

bool MyWritingBrushRender::XMyCustomRender::deviceReady() const
{
    // The painter is borrowed: isActive tells that it has ended, not that it was deleted, so it
    // must live until Clear or another SetHDC.
    return m_device && m_device->isActive();
}

HRESULT MyWritingBrushRender::XMyStylusSyncPlugin::StylusDown(IRealTimeStylus*, const StylusInfo&,
                                                              quint32 propertyCount, const qint32* packet)
{
    if (packet && propertyCount >= 2)
        m_owner.m_builder.beginStroke(packetPosition(packet));
    return S_OK;
}

HRESULT MyWritingBrushRender::XMyStylusSyncPlugin::Packets(IRealTimeStylus*, const StylusInfo&, quint32 packetCount,
                                                           quint32 valueCount, const qint32* values)
{
    // A batch without packets has no values per packet: it draws nothing and the stroke goes on
    // as it was.
    if (!values || packetCount == 0)
        return S_OK;
    const quint32 properties = valueCount / packetCount;
    if (properties < 2)
        return S_OK;
    // The pen-down point is the first of the four that a segment needs, so the third packet draws
    // the first batch and each later one draws another.
    for (quint32 i = 0; i < packetCount; ++i)
        m_owner.m_builder.addPoint(packetPosition(values + i * properties));
    return S_OK;
}

HRESULT MyWritingBrushRender::XMyStylusSyncPlugin::StylusUp(IRealTimeStylus*, const StylusInfo&,
                                                            quint32 propertyCount, const qint32* packet)
{
    if (packet && propertyCount >= 2)
        m_owner.m_builder.endStroke(packetPosition(packet));
    return S_OK;
}

HRESULT MyWritingBrushRender::XMyStylusSyncPlugin::CustomStylusDataAdded(IRealTimeStylus*, const QUuid&, quint32,
                                                                         const void*)
{
    return S_OK;
}

HRESULT MyWritingBrushRender::XMyStylusSyncPlugin::Error(IRealTimeStylus*, IStylusPlugin*, quint32, HRESULT)
{
    return S_OK;
}

HRESULT MyWritingBrushRender::XMyStylusSyncPlugin::DataInterest(quint32* dataInterest)
{
    // The mask also asks for custom data and errors, which the handlers above accept without
    // acting.
    if (!dataInterest)
        return E_POINTER;
    *dataInterest = kInkPluginDataInterest;
    return S_OK;
}
