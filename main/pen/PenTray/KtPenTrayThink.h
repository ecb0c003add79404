#pragma once
// The pen tray that reports its slots through key codes, which the main window hands on from its
// native key events. GUI thread only.
//
// Only the interface is here yet; the key codes come with the pen trays.

#include "platform/messages/STPENSTATUSC.h"

#include <QObject>

class KtPenTrayThink : public QObject
{
    Q_OBJECT

public:
    explicit KtPenTrayThink(QObject* parent = nullptr);

    // True when the key was one of the tray's and was handled.
    virtual bool nativeEventKeyDown(unsigned char virtualKey);

signals:
    void penStatusChanged(bool, STPENSTATUSC);
};
