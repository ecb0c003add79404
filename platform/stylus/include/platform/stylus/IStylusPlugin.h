#pragma once
// A plug-in of the real-time stylus. Synchronous plug-ins (the dynamic renderer) hear each
// notification first; asynchronous plug-ins hear it after them, with any custom data that the
// synchronous ones queued meanwhile. Both run on the thread that made the stylus object, one
// notification after the other, in input order. A plug-in hears only what its DataInterest asks
// for; every notification answers S_OK unless the plug-in failed.

#include "platform/com/IUnknown.h"
#include "platform/stylus/StylusTypes.h"

namespace Platform::Stylus {

class IRealTimeStylus;

class IStylusPlugin : public Com::IUnknown
{
public:
    // Contact down: one packet of propertyCount values.
    virtual HRESULT StylusDown(IRealTimeStylus* source, const StylusInfo& stylus, quint32 propertyCount,
                               const qint32* packet) = 0;
    // Contact up: one packet of propertyCount values.
    virtual HRESULT StylusUp(IRealTimeStylus* source, const StylusInfo& stylus, quint32 propertyCount,
                             const qint32* packet) = 0;
    // packetCount packets of a moving contact, valueCount values in all.
    virtual HRESULT Packets(IRealTimeStylus* source, const StylusInfo& stylus, quint32 packetCount,
                            quint32 valueCount, const qint32* values) = 0;
    virtual HRESULT CustomStylusDataAdded(IRealTimeStylus* source, const QUuid& guidId, quint32 size,
                                          const void* data) = 0;
    // Another plug-in failed a notification of the kind dataInterest with errorCode.
    virtual HRESULT Error(IRealTimeStylus* source, IStylusPlugin* plugin, quint32 dataInterest,
                          HRESULT errorCode) = 0;
    // The RealTimeStylusDataInterest bits of the notifications wanted.
    virtual HRESULT DataInterest(quint32* dataInterest) = 0;

protected:
    ~IStylusPlugin() override = default;
};

class IStylusSyncPlugin : public IStylusPlugin
{
protected:
    ~IStylusSyncPlugin() override = default;
};

class IStylusAsyncPlugin : public IStylusPlugin
{
protected:
    ~IStylusAsyncPlugin() override = default;
};

inline const QUuid IID_IStylusSyncPlugin{0xC6BFA45B, 0xCE23, 0x4553, 0xA4, 0x1B, 0x77, 0x28, 0x9E, 0x91, 0xA7, 0x9B};
inline const QUuid IID_IStylusAsyncPlugin{0xC66E1137, 0x1897, 0x4277, 0xB7, 0xDC, 0xE0, 0x46, 0xA7, 0xC6, 0x43, 0x32};

} // namespace Platform::Stylus
