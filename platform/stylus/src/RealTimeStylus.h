#pragma once
// The Linux stylus object: takes its input from the process-wide stylus source and hands each
// contact's down, packets and up to its plug-ins, synchronous ones first, then asynchronous ones,
// then the custom data the synchronous ones queued meanwhile.

#include "platform/com/ComObject.h"
#include "platform/com/ComPtr.h"
#include "platform/stylus/IRealTimeStylus.h"
#include "platform/stylus/IStylusPlugin.h"
#include "platform/stylus/IStylusSource.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QVector>

#include <functional>

namespace Platform::Stylus {

class RealTimeStylus final : public Com::ComObject<IRealTimeStylus, IRealTimeStylus3>, private IStylusPacketSink
{
public:
    RealTimeStylus();

    HRESULT QueryInterface(const QUuid& iid, void** object) override;

    HRESULT put_HWND(WindowHandle window) override;
    HRESULT SetDesiredPacketDescription(quint32 count, const QUuid* properties) override;
    HRESULT GetStylusSyncPluginCount(quint32* count) override;
    HRESULT AddStylusSyncPlugin(quint32 index, IStylusSyncPlugin* plugin) override;
    HRESULT GetStylusSyncPlugin(quint32 index, IStylusSyncPlugin** plugin) override;
    HRESULT GetStylusAsyncPluginCount(quint32* count) override;
    HRESULT AddStylusAsyncPlugin(quint32 index, IStylusAsyncPlugin* plugin) override;
    HRESULT GetStylusAsyncPlugin(quint32 index, IStylusAsyncPlugin** plugin) override;
    HRESULT put_Enabled(bool enabled) override;
    HRESULT get_Enabled(bool* enabled) override;
    HRESULT AddCustomStylusDataToQueue(const QUuid& guidId, quint32 size, const void* data) override;

    HRESULT put_MultiTouchEnable(bool enable) override;
    HRESULT get_MultiTouchEnable(bool* enable) override;

private:
    ~RealTimeStylus() override;

    QVector<QUuid> packetDescription() const override;
    IRealTimeStylus* stylus() override;
    void stylusDown(quint32 stylusId, const QVector<qint32>& packet) override;
    void packets(quint32 stylusId, quint32 packetCount, const QVector<qint32>& values) override;
    void stylusUp(quint32 stylusId, const QVector<qint32>& packet) override;

    template <typename Plugin>
    struct Entry
    {
        Com::ComPtr<Plugin> plugin;
        quint32 interest = 0;
    };
    struct CustomData
    {
        QUuid id;
        QByteArray bytes;
    };
    using Notification = std::function<HRESULT(IStylusPlugin*)>;

    // Makes one notification of the kind (a RealTimeStylusDataInterest bit) to every plug-in that
    // wants it, then hands over the queued custom data.
    void notify(quint32 kind, const Notification& call);
    void reportError(IStylusPlugin* failing, quint32 kind, HRESULT error);
    template <typename Plugin>
    static HRESULT addPlugin(QList<Entry<Plugin>>& list, quint32 index, Plugin* plugin);
    template <typename Plugin>
    static HRESULT countOf(const QList<Entry<Plugin>>& list, quint32* count);
    template <typename Plugin>
    static HRESULT getPlugin(const QList<Entry<Plugin>>& list, quint32 index, Plugin** plugin);

    bool m_attached = false;
    bool m_enabled = false;
    bool m_multiTouch = false;
    QVector<QUuid> m_description;
    QList<Entry<IStylusSyncPlugin>> m_syncPlugins;
    QList<Entry<IStylusAsyncPlugin>> m_asyncPlugins;
    QList<CustomData> m_customQueue;
    QSet<quint32> m_down;   // contacts whose down was reported and whose up was not yet
};

} // namespace Platform::Stylus
