/*
 * Keeps a pen tray's six-slot record; a slot outside 1 to 6 leaves it unchanged.
 */
#include "pen/PenTray/KtIPenTray.h"

#include "pen/PenTrayConstants.h"

void PenTraySlots::putAllDown()
{
    for (qint32& slot : m_status.status)
        slot = PenTray::kPutDown;
}

STPENSTATUSC PenTraySlots::set(int slot, int state)
{
    if (slot >= 1 && slot <= PenTray::kSlotCount)
        m_status.status[slot - 1] = state;
    return m_status;
}
