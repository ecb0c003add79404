#pragma once
// The pen tray that reports its slots as function and punctuation keys with Ctrl and Shift held:
// the main window hands on the virtual key of each native key down, or a Qt key event. GUI
// thread only.

#include "pen/PenTray/KtIPenTray.h"

#include <QObject>

class QKeyEvent;

class KtPenTrayThink : public QObject, public KtIPenTray
{
    Q_OBJECT

public:
    explicit KtPenTrayThink(QObject* parent = nullptr);

    void init() override;
    STPENSTATUSC getPenStatus() override;
    bool isAvailable() override;

    // The virtual key of one key down; true when it was one of the tray's (Ctrl and Shift held
    // as the keyboard reports them).
    virtual bool nativeEventKeyDown(unsigned char virtualKey);
    // The same protocol read from a Qt key event.
    virtual bool keyPressEvent(QKeyEvent* event);

signals:
    void penStatusChanged(bool, STPENSTATUSC);

private:
    // Sets the slot, reports the record and logs the change.
    void change(int slot, int state);

    PenTraySlots m_slots;
};
