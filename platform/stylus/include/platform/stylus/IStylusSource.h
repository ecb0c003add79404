#pragma once
// Where the stylus objects get their input: a source watches the pen, touch and mouse input of a
// window and feeds it, as packets, to the stylus object attached to that window (the sink). The
// process-wide source is the Linux one, which reads the toolkit's tablet, touch and mouse events;
// tests put FakeStylusSource in its place and feed packets by hand. GUI thread only.

#include "platform/Result.h"
#include "platform/messages/WindowHandle.h"

#include <QUuid>
#include <QVector>

namespace Platform::Stylus {

class IRealTimeStylus;

// A stylus object as its source sees it.
class IStylusPacketSink
{
public:
    // The properties each packet carries, in order (X and Y first).
    virtual QVector<QUuid> packetDescription() const = 0;
    // The stylus object fed by this sink.
    virtual IRealTimeStylus* stylus() = 0;

    // One contact, from press to release, keeps its stylus id; packets are in HIMETRIC relative to
    // the window (StylusTypes.h).
    virtual void stylusDown(quint32 stylusId, const QVector<qint32>& packet) = 0;
    virtual void packets(quint32 stylusId, quint32 packetCount, const QVector<qint32>& values) = 0;
    virtual void stylusUp(quint32 stylusId, const QVector<qint32>& packet) = 0;

protected:
    ~IStylusPacketSink() = default;
};

class IStylusSource
{
public:
    virtual ~IStylusSource() = default;

    // Starts feeding the input of the window to the sink; fails when no window of this process has
    // the handle. A sink is fed by one window at a time.
    virtual Status attach(WindowHandle window, IStylusPacketSink* sink) = 0;
    // Stops feeding the sink; nothing when it is not attached. Safe from inside a feed.
    virtual void detach(IStylusPacketSink* sink) = 0;
};

// The source of this process: the Linux one unless a test has set another.
IStylusSource& stylusSource();
// Replaces the source (not owned); null restores the Linux one. Stylus objects attach to the
// source that is current when they are given their window.
void setStylusSource(IStylusSource* source);

} // namespace Platform::Stylus
