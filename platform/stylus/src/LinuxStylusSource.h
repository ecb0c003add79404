#pragma once
// The stylus source of a Linux desktop: one input filter on each attached window.

#include "platform/stylus/IStylusSource.h"

#include <QHash>
#include <QPointer>

namespace Platform::Stylus {

class StylusInputFilter;

class LinuxStylusSource : public IStylusSource
{
public:
    Status attach(WindowHandle window, IStylusPacketSink* sink) override;
    void detach(IStylusPacketSink* sink) override;

private:
    QHash<IStylusPacketSink*, QPointer<StylusInputFilter>> m_filters;
    quint32 m_nextStylusId = 1;
};

} // namespace Platform::Stylus
