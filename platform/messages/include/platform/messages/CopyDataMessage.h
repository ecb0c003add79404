#pragma once
// One WM_COPYDATA message: the two numbers that travel beside the record, and the record itself.

#include <QByteArray>
#include <QtGlobal>

namespace Platform {

// The message number that every message of the channel carries.
inline constexpr quint32 kWmCopyData = 74;
// Larger records are refused by sender and receiver alike.
inline constexpr int kMaxCopyDataBytes = 16 * 1024 * 1024;

struct CopyDataMessage
{
    quint64 wParam = 0;   // the message kind, or the sender's window handle for a command
    quint64 dwData = 0;   // the tag of the copy-data structure
    QByteArray data;      // the record; its size is cbData
};

inline bool operator==(const CopyDataMessage& a, const CopyDataMessage& b)
{
    return a.wParam == b.wParam && a.dwData == b.dwData && a.data == b.data;
}

} // namespace Platform
