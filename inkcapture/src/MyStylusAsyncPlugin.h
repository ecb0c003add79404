#pragma once
// The library's asynchronous stylus plug-in: turns the stylus notifications of every pen and finger
// into calls of the point callback (press, move, release, in window pixels), lets the renderer
// release each finished stroke, and calls the refresh callback once a stroke has been released and
// no contact is down. Lives from initWithHwnd until the stylus object and the library release it.
//
// A contact whose packets carry its size (four values or more) is reported late: its press is held
// back until it first moves to another pixel or lifts, and then reported with the size of that later
// packet, 100 ms ahead of the move or release.

#include "platform/com/ComObject.h"
#include "platform/com/IUnknown.h"
#include "platform/stylus/IStylusPlugin.h"

#include <QHash>
#include <QPointF>

// A press held back until the contact's size is known, in the order the callback takes them.
struct TouchPoint
{
    qint32 cursorId = 0;
    float x = 0;
    float y = 0;
    qint32 width = 0;
    qint32 height = 0;
};

class MyStylusAsyncPlugin final
    : public Platform::Com::ComObject<Platform::Stylus::IStylusAsyncPlugin, Platform::Com::IDispatch>
{
public:
    MyStylusAsyncPlugin();

    Platform::Com::HRESULT QueryInterface(const QUuid& iid, void** object) override;

    Platform::Com::HRESULT StylusDown(Platform::Stylus::IRealTimeStylus* source, const Platform::Stylus::StylusInfo& stylus,
                                      quint32 propertyCount, const qint32* packet) override;
    Platform::Com::HRESULT StylusUp(Platform::Stylus::IRealTimeStylus* source, const Platform::Stylus::StylusInfo& stylus,
                                    quint32 propertyCount, const qint32* packet) override;
    Platform::Com::HRESULT Packets(Platform::Stylus::IRealTimeStylus* source, const Platform::Stylus::StylusInfo& stylus,
                                   quint32 packetCount, quint32 valueCount, const qint32* values) override;
    Platform::Com::HRESULT CustomStylusDataAdded(Platform::Stylus::IRealTimeStylus* source, const QUuid& guidId,
                                                 quint32 size, const void* data) override;
    Platform::Com::HRESULT Error(Platform::Stylus::IRealTimeStylus* source, Platform::Stylus::IStylusPlugin* plugin,
                                 quint32 dataInterest, Platform::Com::HRESULT errorCode) override;
    Platform::Com::HRESULT DataInterest(quint32* dataInterest) override;

private:
    ~MyStylusAsyncPlugin() override;

    int m_downCount = 0;                          // contacts pressed and not yet released
    QHash<quint32, QPointF> m_lastPositions;      // of the contacts that are down, in pixels
    QHash<quint32, TouchPoint> m_heldPresses;     // presses with a contact size not reported yet
};
