#pragma once
// What the two-process tests and their peer agree on. The peer, built from the server's own
// library, is the server's sending end on the test's word:
//   serverlink_peer <title>
//       opens a window titled <title>, prints "ready <width> <height>" (its primary screen), then
//       for every message runs the operation numbered by its wParam with the int32 arguments of its
//       record and prints "sent <operation> <result>"; ends on kQuit.

#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

#include <initializer_list>

namespace ServerLinkPeer {

inline constexpr char kTitle[] = "KtTest_SERVER_PEER";

// SendMessageHelper's operations, with their arguments.
inline constexpr quint64 kPenStatus = 1;        // six slot states
inline constexpr quint64 kHotkey = 2;           // function number
inline constexpr quint64 kTavro = 3;            // function number
inline constexpr quint64 kTavroCamera = 4;      // function number
inline constexpr quint64 kConfig = 5;
inline constexpr quint64 kConfigCamera = 6;
inline constexpr quint64 kIWBConnected = 7;     // 0 or 1
inline constexpr quint64 kIWB4PtConnected = 8;  // 0 or 1
inline constexpr quint64 kPoint = 9;            // the seven fields of a touch point, frame units
inline constexpr quint64 kPoint4Pt = 10;
inline constexpr quint64 kQuit = 99;

inline QByteArray arguments(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 value : values) {
        char le[4];
        qToLittleEndian<qint32>(value, le);
        bytes.append(le, 4);
    }
    return bytes;
}

// Argument `index` of a record; 0 past its end.
inline qint32 argument(const QByteArray& record, int index)
{
    return record.size() >= 4 * (index + 1) ? qFromLittleEndian<qint32>(record.constData() + 4 * index) : 0;
}

} // namespace ServerLinkPeer
