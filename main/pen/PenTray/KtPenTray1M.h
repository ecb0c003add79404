#pragma once
// The keyboard pen tray: it types Ctrl+Shift+Alt with a digit (or its shifted character on a US
// keyboard) when a pen is lifted or put down, which the main window hands on from its key
// presses. GUI thread only.

#include "pen/PenTray/KtIPenTray.h"

#include <QObject>

class QKeyEvent;

class KtPenTray1M : public QObject, public KtIPenTray
{
    Q_OBJECT

public:
    explicit KtPenTray1M(QObject* parent = nullptr);

    void init() override;
    STPENSTATUSC getPenStatus() override;
    bool isAvailable() override;

    // True when the key was one of the tray's: its slot is set and penStatusChanged emitted.
    virtual bool keyPressEvent(QKeyEvent* event);

signals:
    void penStatusChanged(bool, STPENSTATUSC);

private:
    PenTraySlots m_slots;
};
