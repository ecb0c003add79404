#pragma once
// What every pen tray keeps: the six slot states of its record (1 put down, 2 picked up), all
// put down at first.

#include "platform/messages/STPENSTATUSC.h"

class KtIPenTray
{
public:
    // Every slot put down.
    virtual void init() = 0;
    virtual STPENSTATUSC getPenStatus() = 0;
    // Every variant is always there to be read.
    virtual bool isAvailable() = 0;

protected:
    ~KtIPenTray() = default;
};

// The record shared by the three variants: the slots and the rule that a change is reported
// with the whole record.
class PenTraySlots
{
public:
    PenTraySlots() { putAllDown(); }
    void putAllDown();
    // Slot 1 to 6 gets the state; the record after the change.
    STPENSTATUSC set(int slot, int state);
    STPENSTATUSC status() const { return m_status; }

private:
    STPENSTATUSC m_status;
};
