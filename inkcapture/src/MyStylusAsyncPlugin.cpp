/*
 * Turns packets into pixel positions and decides when each contact's press, move and release reach
 * the point callback. StylusDown stores the press and its position under the cursor id, Packets
 * compares every new position with the stored one, and StylusUp reports the release and forgets
 * the position. The count of contacts that are down is shared with CustomStylusDataAdded, which
 * uses it to put off the refresh. Both callbacks are looked up in InkAttachment when needed, so
 * the plug-in keeps no copy.
 */
#include "MyStylusAsyncPlugin.h"

#include "InkAttachment.h"
#include "InkUnits.h"
#include "ModuleLock.h"
#include "QuillmarkClasses.h"
#include "QuillmarkLog.h"

#include "platform/Sleeper.h"

#include <cstring>

using namespace Platform::Com;
using namespace Platform::Stylus;

namespace {

// How long a held press is reported ahead of the move or release that showed the contact's size.
constexpr int kHeldPressLeadMs = 100;

// One packet in window pixels; width and height stay 0 when it carries no contact size.
struct PacketValues
{
    float x = 0;
    float y = 0;
    int width = 0;
    int height = 0;
};

// Needs at least two values, which the callers check first. The count must be that of one packet,
// not of a batch, since it decides whether a size is read.
PacketValues read(const qint32* packet, quint32 properties)
{
    const QPointF position = packetPosition(packet);
    PacketValues values;
    values.x = float(position.x());
    values.y = float(position.y());
    if (properties >= 4) {
        values.width = horizontalPixels(packet[2]);
        values.height = verticalPixels(packet[3]);
    }
    return values;
}

// Lets reportHeld skip the wait as well as the two calls when nobody listens.
bool hasPointCallback()
{
    return InkAttachment::instance().pointCallback != nullptr;
}

// The callback is read anew for every point: the caller may change it at any time.
void report(quint32 cursor, int phase, float x, float y, int width, int height)
{
    if (const QuillmarkPointCallback callback = InkAttachment::instance().pointCallback)
        callback(qint32(cursor), phase, x, y, width, height);
}

// The held press, then, after the lead time, the point that let it go.
void reportHeld(const TouchPoint& held, int phase, const PacketValues& now)
{
    if (!hasPointCallback())
        return;
    // Down at (10, 20), then a packet at (12, 20) with size 5 by 6: the press goes out as 10, 20,
    // 5, 6 and the move as 12, 20, 5, 6.
    report(quint32(held.cursorId), kQuillmarkPress, held.x, held.y, now.width, now.height);
    // The second report and the rest of the batch wait for this to return. The callback is looked
    // up again afterwards, so one cleared meanwhile is not called.
    Platform::sleeper().sleep(kHeldPressLeadMs);
    report(quint32(held.cursorId), phase, now.x, now.y, now.width, now.height);
}

} // namespace

MyStylusAsyncPlugin::MyStylusAsyncPlugin()
{
    lockModule();
}

MyStylusAsyncPlugin::~MyStylusAsyncPlugin()
{
    unlockModule();
}

HRESULT MyStylusAsyncPlugin::QueryInterface(const QUuid& iid, void** object)
{
    // COM compares objects by their IUnknown pointer, so that query must give the same base every
    // time; here it is the stylus interface.
    return answer(iid, object, {{IID_IUnknown, static_cast<IStylusAsyncPlugin*>(this)},
                                {IID_IStylusAsyncPlugin, static_cast<IStylusAsyncPlugin*>(this)},
                                {IID_IDispatch, static_cast<IDispatch*>(this)}});
}

HRESULT MyStylusAsyncPlugin::StylusDown(IRealTimeStylus*, const StylusInfo& stylus, quint32 propertyCount,
                                        const qint32* packet)
{
    const quint32 cursor = stylus.cid;
    if (packet && propertyCount >= 4) {
        const PacketValues values = read(packet, propertyCount);
        m_lastPositions.insert(cursor, QPointF(values.x, values.y));
        m_heldPresses.insert(cursor, TouchPoint{qint32(cursor), values.x, values.y, values.width, values.height});
    } else if (packet && propertyCount >= 2) {
        const PacketValues values = read(packet, propertyCount);
        report(cursor, kQuillmarkPress, values.x, values.y, 0, 0);
    }
    // Counts a down without a usable packet too, because StylusUp counts back on every call.
    ++m_downCount;
    return S_OK;
}

HRESULT MyStylusAsyncPlugin::Packets(IRealTimeStylus*, const StylusInfo& stylus, quint32 packetCount,
                                     quint32 valueCount, const qint32* values)
{
    if (!values || packetCount == 0)
        return S_OK;
    const quint32 cursor = stylus.cid;
    // The batch is one flat array: 12 values in 3 packets are 4 per packet, and the last packet
    // starts at index 8.
    const quint32 properties = valueCount / packetCount;
    if (properties < 2)
        return S_OK;
    for (quint32 i = 0; i < packetCount; ++i) {
        const PacketValues now = read(values + i * properties, properties);
        const QPointF position(now.x, now.y);
        if (properties >= 4) {
            const auto last = m_lastPositions.constFind(cursor);
            // Positions are whole pixels, so a tremor within one pixel is not reported and leaves
            // the press held.
            if (last != m_lastPositions.constEnd() && *last != position) {
                if (m_heldPresses.contains(cursor)) {
                    reportHeld(m_heldPresses.take(cursor), kQuillmarkMove, now);
                } else {
                    report(cursor, kQuillmarkMove, now.x, now.y, now.width, now.height);
                }
            }
        } else {
            report(cursor, kQuillmarkMove, now.x, now.y, 0, 0);
        }
        // Stored after the comparison, so that the next packet, also one of this batch, is
        // measured against this one.
        m_lastPositions.insert(cursor, position);
    }
    return S_OK;
}

HRESULT MyStylusAsyncPlugin::StylusUp(IRealTimeStylus*, const StylusInfo& stylus, quint32 propertyCount,
                                      const qint32* packet)
{
    const quint32 cursor = stylus.cid;
    if (packet && propertyCount >= 4) {
        const PacketValues now = read(packet, propertyCount);
        if (m_heldPresses.contains(cursor)) {
            // It never moved: its press goes out now, ahead of the release.
            reportHeld(m_heldPresses.take(cursor), kQuillmarkRelease, now);
        } else {
            report(cursor, kQuillmarkRelease, now.x, now.y, now.width, now.height);
        }
    } else if (packet && propertyCount >= 2) {
        const PacketValues now = read(packet, propertyCount);
        report(cursor, kQuillmarkRelease, now.x, now.y, 0, 0);
    }
    m_lastPositions.remove(cursor);
    --m_downCount;
    return S_OK;
}

HRESULT MyStylusAsyncPlugin::CustomStylusDataAdded(IRealTimeStylus*, const QUuid& guidId, quint32 size,
                                                   const void* data)
{
    // The size must match exactly, since that many bytes are copied into the record.
    if (guidId != GUID_DYNAMIC_RENDERER_CACHED_DATA || size != sizeof(DynamicRendererCachedData) || !data)
        return S_OK;
    DynamicRendererCachedData record;
    std::memcpy(&record, data, sizeof record);
    if (record.dynamicRenderer)
        record.dynamicRenderer->ReleaseCachedData(quint32(record.strokeId));
    // If two contacts were down and one has lifted, the count is 1: its stroke is released, but
    // the refresh waits for stroke data that arrives at 0.
    if (m_downCount == 0) {
        if (const QuillmarkRefreshCallback refresh = InkAttachment::instance().refreshCallback)
            refresh();
    }
    return S_OK;
}

HRESULT MyStylusAsyncPlugin::Error(IRealTimeStylus*, IStylusPlugin*, quint32, HRESULT)
{
    // Only logged: held presses and the count stay as they are.
    qCDebug(lcQuillmark) << "Error";
    return S_OK;
}

HRESULT MyStylusAsyncPlugin::DataInterest(quint32* dataInterest)
{
    if (!dataInterest)
        return E_POINTER;
    *dataInterest = kInkPluginDataInterest;
    return S_OK;
}
