#pragma once
// The keyboard-emulating pen tray: it types Ctrl+Shift+Alt key codes when a pen is lifted or put
// down, which the main window hands on from its key presses. GUI thread only.
//
// Only the interface is here yet; the key codes come with the pen trays.

#include "platform/messages/STPENSTATUSC.h"

#include <QObject>

class QKeyEvent;

class KtPenTray1M : public QObject
{
    Q_OBJECT

public:
    explicit KtPenTray1M(QObject* parent = nullptr);

    // Turns the tray's key codes into slot events.
    virtual void keyPressEvent(QKeyEvent* event);

signals:
    void penStatusChanged(bool, STPENSTATUSC);
};
