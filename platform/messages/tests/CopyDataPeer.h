#pragma once
// What the channel's tests and their peer program (a second process) agree on.
//   copydata_peer receive <title>
//       opens a window and prints "ready <handle>", then for every message
//       "message <wParam> <dwData> <record hex> record <board-link record hex | ignored>" ("-" for no bytes)
//   copydata_peer exchange <title> <peer title> <count>
//       opens a window and prints "ready <handle>"; on kStart it sends <count> kExchange messages to
//       the peer while the peer sends as many to it, then prints "done sent <ok> received <n> wrong <m>"
// Either ends on kQuit.
//   copydata_peer send <title> <kind> <record hex>
//       sends one board-link report of that kind and record to the window of that title, prints
//       "sent" (or "failed <why>") and ends

#include <QByteArray>
#include <QtGlobal>

namespace CopyDataPeer {

inline constexpr quint64 kQuit = 0xC0DE0001;
inline constexpr quint64 kStart = 0xC0DE0002;
inline constexpr quint64 kExchange = 0xC0DE0003;  // dwData: the message's index

// The record of exchanged message `index`: its length and bytes vary with the index.
inline QByteArray exchangeRecord(quint64 index)
{
    QByteArray record;
    for (quint64 i = 0; i < 16 + index % 50; ++i)
        record.append(char((index * 31 + i * 7) & 0xFF));
    return record;
}

inline QByteArray hexOrDash(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QByteArray("-") : bytes.toHex();
}

} // namespace CopyDataPeer
