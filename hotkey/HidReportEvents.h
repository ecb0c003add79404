#pragma once
// The events that carry one input report from a device's read thread to its object on the GUI
// thread. The bytes are zero-filled first, so those past the length read as 0.

#include <QEvent>

#include <algorithm>

template <int Size>
class HidReportEvent : public QEvent
{
public:
    HidReportEvent(int type, const uchar* data, int length)
        : QEvent(QEvent::Type(type)), length(std::clamp(length, 0, Size)), eventType(type)
    {
        std::copy_n(data, this->length, bytes);
    }

    uchar bytes[Size] = {};
    int length;
    int eventType;
};

inline constexpr int kRecvPentrayDataEventType = 1001;

// The dongle's reports.
class RecvPentrayDataEvent : public HidReportEvent<32>
{
public:
    RecvPentrayDataEvent(const uchar* data, int length)
        : HidReportEvent<32>(kRecvPentrayDataEventType, data, length) {}
};

// The touch frames' reports: touches (1100, also the coordinate receiver's cover reports), the
// four-point frame's pen tray (1101), zone status (1102) and zone calibration points (1103).
inline constexpr int kRecvCoordDataEventType = 1100;
inline constexpr int kRecvPenTrayEventType = 1101;
inline constexpr int kRecvHotkeyStatusEventType = 1102;
inline constexpr int kRecvHotkeyCalPointEventType = 1103;

class RecvCoordDataEvent : public HidReportEvent<64>
{
public:
    RecvCoordDataEvent(int type, const uchar* data, int length)
        : HidReportEvent<64>(type, data, length) {}
};

// The FCT frame's reports: a touched hotkey zone of its frame collection (1200) and a report of
// its pen tray's collection (1201).
inline constexpr int kRecvFctHotkeyEventType = 1200;
inline constexpr int kRecvFctPentrayEventType = 1201;

using RecvDataEvent = HidReportEvent<64>;
