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
