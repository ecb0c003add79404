#pragma once
// The events that the device-server link posts to itself, carrying a report's copied payload out
// of the message's handling into the link's own event loop turn. The numbers are the link's own.

#include "platform/messages/STPENSTATUSC.h"

#include <QEvent>

namespace ServerLink {

inline constexpr QEvent::Type kPenStatusEvent = QEvent::Type(1001);
inline constexpr QEvent::Type kConnectionChangeEvent = QEvent::Type(1002);
inline constexpr QEvent::Type kHotkeyReceivedEvent = QEvent::Type(1003);
inline constexpr QEvent::Type kServerCfgChangedEvent = QEvent::Type(1004);
inline constexpr QEvent::Type kTavroMessageNoEvent = QEvent::Type(1005);

} // namespace ServerLink

class PenStatusEvent : public QEvent
{
public:
    PenStatusEvent(const STPENSTATUSC& status, bool manual)
        : QEvent(ServerLink::kPenStatusEvent), status(status), manual(manual)
    {
    }
    const STPENSTATUSC status;
    const bool manual;
};

class ConnectionChangeEvent : public QEvent
{
public:
    explicit ConnectionChangeEvent(bool connected)
        : QEvent(ServerLink::kConnectionChangeEvent), connected(connected)
    {
    }
    const bool connected;
};

class HotkeyReceivedEvent : public QEvent
{
public:
    explicit HotkeyReceivedEvent(int function)
        : QEvent(ServerLink::kHotkeyReceivedEvent), function(function)
    {
    }
    const int function;
};

class ServerCfgChangedEvent : public QEvent
{
public:
    ServerCfgChangedEvent()
        : QEvent(ServerLink::kServerCfgChangedEvent)
    {
    }
};

class TavroMessageNoEvent : public QEvent
{
public:
    explicit TavroMessageNoEvent(int messageNo)
        : QEvent(ServerLink::kTavroMessageNoEvent), messageNo(messageNo)
    {
    }
    const int messageNo;
};
