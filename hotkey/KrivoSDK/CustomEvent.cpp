/*
 * Builds the events in three shapes: a bare type whose value and text the sender fills in, a key
 * record, or a text record.
 */
#include "hotkey/KrivoSDK/CustomEvent.h"

#include <cstring>

CustomEvent::CustomEvent(int type) : QEvent(QEvent::Type(type)) {}

CustomEvent::CustomEvent(int type, quint16 keypadId, int key, quint16 sendTotal, quint16 echoCount)
    : QEvent(QEvent::Type(type))
{
    keyRecord.keypadId = keypadId;
    keyRecord.key = key;
    keyRecord.sendTotal = sendTotal;
    keyRecord.echoCount = echoCount;
}

CustomEvent::CustomEvent(int type, quint16 keypadId, const QString& text) : QEvent(QEvent::Type(type))
{
    textRecord.keypadId = keypadId;
    // The copy length is the smaller of the encoded size and the field, so long text cannot run
    // past the record; the limit counts bytes, not characters.
    const QByteArray bytes = text.toLocal8Bit();
    std::memcpy(textRecord.text, bytes.constData(), size_t(qMin<int>(bytes.size(), int(sizeof textRecord.text))));
}
