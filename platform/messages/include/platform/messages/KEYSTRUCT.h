#pragma once
// The keypad records of the response system that the device server reports to the board program:
// a model 6 keypad's key (kind 0x1259, 12 bytes) and a model 5 keypad's text (kind 0x125B, 22
// bytes), little-endian. Outside any namespace, like the link's other records.

#include <QByteArray>
#include <QtGlobal>

struct KEYSTRUCT
{
    quint16 keypadId = 0;
    quint16 reserved = 0;     // two empty bytes
    qint32 key = 0;
    quint16 sendTotal = 0;
    quint16 echoCount = 0;
};

struct KEYSTRUCTNorvB
{
    quint16 keypadId = 0;
    char text[20] = {};       // local 8-bit encoding, zero-filled, not terminated when full
};

namespace Platform::BoardLink {

// The records as they go on the wire.
QByteArray encodeKeypadKey(const KEYSTRUCT& key);
QByteArray encodeKeypadText(const KEYSTRUCTNorvB& text);

} // namespace Platform::BoardLink
