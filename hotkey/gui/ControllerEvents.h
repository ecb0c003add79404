#pragma once
// The events that the controller posts to itself for the board program's commands 1, 6, 11 and
// 12, so that each is acted on in a turn of its own. The numbers are the controller's own; other
// objects of the server use 1001 and above for unrelated events.

#include <QEvent>

namespace ControllerEvent {
inline constexpr QEvent::Type kShortcutChanged = QEvent::Type(1001);
inline constexpr QEvent::Type kIsIWBConnected = QEvent::Type(1002);
inline constexpr QEvent::Type kIsIWB4PtConnected = QEvent::Type(1003);
inline constexpr QEvent::Type kGetPenStatus = QEvent::Type(1004);
} // namespace ControllerEvent

// Command 6: the board program's settings changed.
class ShortcutChangedNotifyEvent : public QEvent
{
public:
    ShortcutChangedNotifyEvent() : QEvent(ControllerEvent::kShortcutChanged) {}
};

// Commands 11 (type kIsIWBConnected) and 12 (kIsIWB4PtConnected).
class IsIWBConnectedNotifyEvent : public QEvent
{
public:
    explicit IsIWBConnectedNotifyEvent(QEvent::Type type) : QEvent(type) {}
};

// Command 1: the pen-tray status is asked for.
class GetPenStatusCmdEvent : public QEvent
{
public:
    GetPenStatusCmdEvent() : QEvent(ControllerEvent::kGetPenStatus) {}
};
