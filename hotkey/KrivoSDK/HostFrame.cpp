/*
 * Builds and checks the host link's frames; the checksum is a plain exclusive-or, so the byte
 * order does not affect it.
 */
#include "hotkey/KrivoSDK/HostFrame.h"

namespace HostFrame {

quint8 checksum(const char* bytes, int length)
{
    quint8 sum = 0;
    for (int i = 0; i < length; ++i)
        sum ^= quint8(bytes[i]);
    return sum;
}

QByteArray withChecksum(QByteArray bytes)
{
    bytes.append(char(checksum(bytes.constData(), bytes.size())));
    return bytes;
}

// For head F0, id 0x1234 and the one-byte payload 01 the result is F0 34 12 01 01 D6.
QByteArray frame(quint8 head, quint16 id, const QByteArray& payload)
{
    const QByteArray body = payload.left(255);
    QByteArray bytes;
    bytes.reserve(body.size() + 5);
    bytes.append(char(head));
    bytes.append(char(id & 0xFF));
    bytes.append(char(id >> 8));
    bytes.append(char(body.size()));
    bytes.append(body);
    return withChecksum(bytes);
}

QByteArray frameOf(const DATARECEIVESTRUCT& record)
{
    QByteArray bytes;
    bytes.append(char(record.head));
    bytes.append(char(record.idLow));
    bytes.append(char(record.idHigh));
    bytes.append(char(record.length));
    // A received length byte can exceed 64; the cap keeps the copy inside the data array, while
    // the length byte itself is passed on unchanged.
    bytes.append(reinterpret_cast<const char*>(record.data), qMin<int>(record.length, kMaxPayload));
    bytes.append(char(record.checksum));
    return bytes;
}

quint8 checksumOf(const DATARECEIVESTRUCT& record)
{
    const QByteArray bytes = frameOf(record);
    // The last byte is the record's own checksum and stays out of the sum.
    return checksum(bytes.constData(), bytes.size() - 1);
}

} // namespace HostFrame
