#pragma once
// The frame of the host link (models 5 and 6, both directions): head (F0 to FE), a 16-bit number
// low byte first, payload length, payload, and the exclusive-or of everything before it. The
// fixed host commands that do not follow the length rule end with the same checksum.

#include <QByteArray>
#include <QtGlobal>

// One received frame, 69 bytes: the checksum always sits in the last field, not behind the payload.
struct DATARECEIVESTRUCT
{
    quint8 head = 0;
    quint8 idLow = 0;
    quint8 idHigh = 0;
    quint8 length = 0;
    quint8 data[64] = {};
    quint8 checksum = 0;
};
static_assert(sizeof(DATARECEIVESTRUCT) == 69, "the record of one frame is 69 bytes");

namespace HostFrame {

inline constexpr int kMaxPayload = 64;
inline constexpr quint8 kFirstHead = 0xF0;
inline constexpr quint8 kLastHead = 0xFE;

quint8 checksum(const char* bytes, int length);
// `bytes` followed by their checksum.
QByteArray withChecksum(QByteArray bytes);
// A whole frame; a payload longer than the length byte can say is cut to 255 bytes.
QByteArray frame(quint8 head, quint16 id, const QByteArray& payload);
// The header, payload and checksum of `record` as they go on the wire.
QByteArray frameOf(const DATARECEIVESTRUCT& record);
// The checksum `record`'s header and payload should carry.
quint8 checksumOf(const DATARECEIVESTRUCT& record);
inline bool isHead(quint8 byte) { return byte >= kFirstHead && byte <= kLastHead; }

} // namespace HostFrame
