#pragma once
// The response-system events a receiver got, one line each in the order they came: "1218 <id>
// <key> <send total> <echo count>", "1219 <id> <the 20 text bytes in hex>", or "<type> <value>
// <text>" for the others.

#include "hotkey/KrivoSDK/CustomEvent.h"

#include <QEvent>
#include <QObject>
#include <QStringList>

class ResponseEvents : public QObject
{
public:
    bool event(QEvent* event) override
    {
        auto* custom = dynamic_cast<CustomEvent*>(event);
        if (!custom)
            return QObject::event(event);
        const int type = int(event->type());
        if (type == 1218) {
            const KEYSTRUCT& k = custom->keyRecord;
            lines << QStringLiteral("1218 %1 %2 %3 %4").arg(k.keypadId).arg(k.key).arg(k.sendTotal).arg(k.echoCount);
        } else if (type == 1219) {
            const KEYSTRUCTNorvB& t = custom->textRecord;
            lines << QStringLiteral("1219 %1 %2").arg(t.keypadId)
                         .arg(QString::fromLatin1(QByteArray(t.text, int(sizeof t.text)).toHex()));
        } else {
            lines << QStringLiteral("%1 %2 %3").arg(type).arg(custom->value).arg(custom->text);
        }
        return true;
    }
    QStringList lines;
};

// The 20 text bytes of a 1219 record holding `text`.
inline QString textBytes(const QByteArray& text)
{
    QByteArray bytes = text.left(20);
    bytes.append(QByteArray(20 - bytes.size(), '\0'));
    return QString::fromLatin1(bytes.toHex());
}
