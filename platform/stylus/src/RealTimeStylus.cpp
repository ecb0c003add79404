/*
 * Passes the contacts of a window on to plug-ins in a fixed order. The stylus source calls
 * stylusDown, packets and stylusUp; m_down holds the contacts that were accepted, and anything
 * about other contacts is dropped. Each accepted event goes through notify, first to the
 * synchronous plug-ins, then to the asynchronous ones, and finally the queued custom data is
 * handed out. Failures of a plug-in are reported to those that asked for errors and do not stop
 * the others.
 */
#include "RealTimeStylus.h"

#include "StylusLog.h"

namespace Platform::Stylus {

using namespace Platform::Com;

RealTimeStylus::RealTimeStylus()
    : m_description{GUID_PACKETPROPERTY_GUID_X, GUID_PACKETPROPERTY_GUID_Y}
{
}

RealTimeStylus::~RealTimeStylus()
{
    // The source knows this object by a plain pointer, so it has to be detached before the object
    // goes.
    if (m_attached)
        stylusSource().detach(this);
}

HRESULT RealTimeStylus::QueryInterface(const QUuid& iid, void** object)
{
    // IUnknown is answered with the IRealTimeStylus pointer each time, which keeps the object's
    // COM identity the same.
    return answer(iid, object, {{IID_IUnknown, static_cast<IRealTimeStylus*>(this)},
                                {IID_IRealTimeStylus, static_cast<IRealTimeStylus*>(this)},
                                {IID_IRealTimeStylus3, static_cast<IRealTimeStylus3*>(this)}});
}

HRESULT RealTimeStylus::put_HWND(WindowHandle window)
{
    // The old window is given up before the new one is tried, so a failure leaves the stylus
    // attached to none.
    if (m_attached) {
        stylusSource().detach(this);
        m_attached = false;
    }
    // Releases from the old window no longer arrive. An id left here would block every new contact
    // while multi-touch is off.
    m_down.clear();
    const Status attached = stylusSource().attach(window, this);
    if (!attached) {
        qCWarning(lcStylus).noquote() << attached.error();
        return E_INVALIDARG;
    }
    m_attached = true;
    return S_OK;
}

HRESULT RealTimeStylus::SetDesiredPacketDescription(quint32 count, const QUuid* properties)
{
    // X and Y must come first, because plug-ins read a position from the first two values of a
    // packet. A refused description leaves the current one in place.
    if (!properties || count < 2 || properties[0] != GUID_PACKETPROPERTY_GUID_X
        || properties[1] != GUID_PACKETPROPERTY_GUID_Y)
        return E_INVALIDARG;
    m_description = QVector<QUuid>(properties, properties + count);
    return S_OK;
}

template <typename Plugin>
HRESULT RealTimeStylus::addPlugin(QList<Entry<Plugin>>& list, quint32 index, Plugin* plugin)
{
    if (!plugin)
        return E_POINTER;
    // An index equal to the size appends; a smaller one moves the later plug-ins back.
    if (index > quint32(list.size()))
        return E_INVALIDARG;
    Entry<Plugin> entry;
    // adopt adds no reference, so the list's own is taken beforehand.
    plugin->AddRef();
    entry.plugin = ComPtr<Plugin>::adopt(plugin);
    // Interest is asked for once, here; a plug-in that fails to answer stays in the list but is
    // never notified.
    if (failed(plugin->DataInterest(&entry.interest)))
        entry.interest = RTSDI_None;
    list.insert(int(index), entry);
    return S_OK;
}

template <typename Plugin>
HRESULT RealTimeStylus::countOf(const QList<Entry<Plugin>>& list, quint32* count)
{
    if (!count)
        return E_POINTER;
    *count = quint32(list.size());
    return S_OK;
}

template <typename Plugin>
HRESULT RealTimeStylus::getPlugin(const QList<Entry<Plugin>>& list, quint32 index, Plugin** plugin)
{
    // The result is null for an index past the end; otherwise the caller receives a reference to
    // release.
    if (!plugin)
        return E_POINTER;
    *plugin = nullptr;
    if (index >= quint32(list.size()))
        return E_INVALIDARG;
    *plugin = list[int(index)].plugin.get();
    (*plugin)->AddRef();
    return S_OK;
}

HRESULT RealTimeStylus::GetStylusSyncPluginCount(quint32* count)
{
    return countOf(m_syncPlugins, count);
}

HRESULT RealTimeStylus::AddStylusSyncPlugin(quint32 index, IStylusSyncPlugin* plugin)
{
    return addPlugin(m_syncPlugins, index, plugin);
}

HRESULT RealTimeStylus::GetStylusSyncPlugin(quint32 index, IStylusSyncPlugin** plugin)
{
    return getPlugin(m_syncPlugins, index, plugin);
}

HRESULT RealTimeStylus::GetStylusAsyncPluginCount(quint32* count)
{
    return countOf(m_asyncPlugins, count);
}

HRESULT RealTimeStylus::AddStylusAsyncPlugin(quint32 index, IStylusAsyncPlugin* plugin)
{
    return addPlugin(m_asyncPlugins, index, plugin);
}

HRESULT RealTimeStylus::GetStylusAsyncPlugin(quint32 index, IStylusAsyncPlugin** plugin)
{
    return getPlugin(m_asyncPlugins, index, plugin);
}

HRESULT RealTimeStylus::put_Enabled(bool enabled)
{
    // After enabling again, a contact still on the surface is ignored until it is pressed anew.
    m_enabled = enabled;
    // A contact that is down now will never be reported up.
    if (!enabled)
        m_down.clear();
    return S_OK;
}

HRESULT RealTimeStylus::get_Enabled(bool* enabled)
{
    if (!enabled)
        return E_POINTER;
    *enabled = m_enabled;
    return S_OK;
}

HRESULT RealTimeStylus::AddCustomStylusDataToQueue(const QUuid& guidId, quint32 size, const void* data)
{
    // A null pointer is allowed for an empty record only.
    if (size > 0 && !data)
        return E_POINTER;
    // The bytes are copied, so the caller's buffer may go at once. Nothing is delivered here: the
    // record waits for the end of the notification in progress, or of the next one.
    m_customQueue.append({guidId, QByteArray(static_cast<const char*>(data), int(size))});
    return S_OK;
}

HRESULT RealTimeStylus::put_MultiTouchEnable(bool enable)
{
    // Checked only when a contact goes down; contacts already accepted continue after it is
    // switched off.
    m_multiTouch = enable;
    return S_OK;
}

HRESULT RealTimeStylus::get_MultiTouchEnable(bool* enable)
{
    if (!enable)
        return E_POINTER;
    *enable = m_multiTouch;
    return S_OK;
}

QVector<QUuid> RealTimeStylus::packetDescription() const
{
    return m_description;
}

IRealTimeStylus* RealTimeStylus::stylus()
{
    return this;
}

void RealTimeStylus::stylusDown(quint32 stylusId, const QVector<qint32>& packet)
{
    // Without multi-touch the first contact wins: while 5 is down, a press of 6 is refused, and
    // its packets and release are dropped too because 6 never enters m_down.
    if (!m_enabled || m_down.contains(stylusId) || (!m_multiTouch && !m_down.isEmpty()))
        return;
    m_down.insert(stylusId);
    const StylusInfo info{1, stylusId, 0};
    notify(RTSDI_StylusDown, [&](IStylusPlugin* plugin) {
        return plugin->StylusDown(this, info, quint32(packet.size()), packet.constData());
    });
}

void RealTimeStylus::packets(quint32 stylusId, quint32 packetCount, const QVector<qint32>& values)
{
    if (!m_enabled || !m_down.contains(stylusId) || packetCount == 0)
        return;
    const StylusInfo info{1, stylusId, 0};
    // The size covers all packets together; a plug-in divides it by packetCount to find the length
    // of one.
    notify(RTSDI_Packets, [&](IStylusPlugin* plugin) {
        return plugin->Packets(this, info, packetCount, quint32(values.size()), values.constData());
    });
}

void RealTimeStylus::stylusUp(quint32 stylusId, const QVector<qint32>& packet)
{
    // The id leaves m_down before the plug-ins are told, so a failing plug-in cannot keep the
    // contact down.
    if (!m_enabled || !m_down.remove(stylusId))
        return;
    const StylusInfo info{1, stylusId, 0};
    notify(RTSDI_StylusUp, [&](IStylusPlugin* plugin) {
        return plugin->StylusUp(this, info, quint32(packet.size()), packet.constData());
    });
}

void RealTimeStylus::notify(quint32 kind, const Notification& call)
{
    // A plug-in may let go of the stylus from inside its notification; the stylus lives until the
    // notification is over.
    AddRef();
    // Plug-ins added during the notification hear the next one.
    const QList<Entry<IStylusSyncPlugin>> sync = m_syncPlugins;
    // Looping over copies keeps the iteration valid, and the plug-ins referenced, if a handler
    // changes the lists.
    const QList<Entry<IStylusAsyncPlugin>> async = m_asyncPlugins;
    for (const auto& entry : sync) {
        if (entry.interest & kind) {
            const HRESULT result = call(entry.plugin.get());
            if (failed(result))
                reportError(entry.plugin.get(), kind, result);
        }
    }
    for (const auto& entry : async) {
        if (entry.interest & kind) {
            const HRESULT result = call(entry.plugin.get());
            if (failed(result))
                reportError(entry.plugin.get(), kind, result);
        }
    }
    // Runs after both loops, so an asynchronous plug-in sees the release of a stroke before the
    // renderer's record about it. Records queued by these handlers are delivered in the same loop.
    while (!m_customQueue.isEmpty()) {
        const CustomData data = m_customQueue.takeFirst();
        for (const auto& entry : async) {
            if (entry.interest & RTSDI_CustomStylusDataAdded)
                entry.plugin->CustomStylusDataAdded(this, data.id, quint32(data.bytes.size()), data.bytes.constData());
        }
    }
    // This may destroy the object, so no member may be used after it.
    Release();
}

void RealTimeStylus::reportError(IStylusPlugin* failing, quint32 kind, HRESULT error)
{
    qCDebug(lcStylus) << "A stylus plug-in failed notification" << Qt::hex << kind << "with" << quint32(error);
    // The failing plug-in is told as well if it asked for errors. Results of Error are ignored, so
    // a failure there does not start another report.
    auto tell = [&](const auto& list) {
        for (const auto& entry : list) {
            if (entry.interest & RTSDI_Error)
                entry.plugin->Error(this, failing, kind, error);
        }
    };
    // The lists are copied as they stand now, so plug-ins added during the notification hear of
    // the error too.
    tell(QList<Entry<IStylusSyncPlugin>>(m_syncPlugins));
    tell(QList<Entry<IStylusAsyncPlugin>>(m_asyncPlugins));
}

} // namespace Platform::Stylus
