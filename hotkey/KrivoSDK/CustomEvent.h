#pragma once
// What the receive thread hands to the GUI thread: a key code, keypad number or answer text
// (types 1203, 1204, 1205, 1209), a model 6 keypad's key record (1218) or a model 5 keypad's text
// record (1219). Posted; Qt owns it from then on.

#include "platform/messages/KEYSTRUCT.h"

#include <QEvent>
#include <QString>

class CustomEvent : public QEvent
{
public:
    explicit CustomEvent(int type);
    CustomEvent(int type, quint16 keypadId, int key, quint16 sendTotal, quint16 echoCount);
    // The text in the local 8-bit encoding, cut to 20 bytes.
    CustomEvent(int type, quint16 keypadId, const QString& text);

    int value = 0;
    QString text;
    KEYSTRUCT keyRecord;
    KEYSTRUCTNorvB textRecord;
};
