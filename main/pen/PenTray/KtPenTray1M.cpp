/*
 * Turns key presses of the keyboard tray into pen slot states. keyPressEvent() looks the key up in
 * a fixed table, changes one slot and emits the whole record; init() puts all slots down without a
 * signal.
 */
#include "pen/PenTray/KtPenTray1M.h"

#include "pen/PenTrayConstants.h"

#include <QKeyEvent>

namespace {

struct TrayKey
{
    int key;
    int slot;
    int state;
};

// Each slot's keys for put down and picked up, with the characters that Shift makes of them on a
// US keyboard.
constexpr TrayKey kKeys[] = {
    {'1', 1, PenTray::kPutDown}, {'!', 1, PenTray::kPutDown}, {'0', 1, PenTray::kPickedUp}, {')', 1, PenTray::kPickedUp},
    {'3', 2, PenTray::kPutDown}, {'#', 2, PenTray::kPutDown}, {'2', 2, PenTray::kPickedUp}, {'@', 2, PenTray::kPickedUp},
    {'5', 3, PenTray::kPutDown}, {'%', 3, PenTray::kPutDown}, {'4', 3, PenTray::kPickedUp}, {'$', 3, PenTray::kPickedUp},
    {'7', 4, PenTray::kPutDown}, {'&', 4, PenTray::kPutDown}, {'6', 4, PenTray::kPickedUp}, {'^', 4, PenTray::kPickedUp},
    {'9', 5, PenTray::kPutDown}, {'(', 5, PenTray::kPutDown}, {'8', 5, PenTray::kPickedUp}, {'*', 5, PenTray::kPickedUp},
    {'=', 6, PenTray::kPutDown}, {'+', 6, PenTray::kPutDown}, {'-', 6, PenTray::kPickedUp}, {'_', 6, PenTray::kPickedUp},
};

} // namespace

KtPenTray1M::KtPenTray1M(QObject* parent)
    : QObject(parent)
{
}

void KtPenTray1M::init()
{
    m_slots.putAllDown();
}

STPENSTATUSC KtPenTray1M::getPenStatus()
{
    return m_slots.status();
}

bool KtPenTray1M::isAvailable()
{
    return true;
}

bool KtPenTray1M::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers needed = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    // The three modifiers must all be held, but further ones, such as the keypad flag, do not
    // matter.
    if ((event->modifiers() & needed) != needed)
        return false;
    for (const TrayKey& k : kKeys) {
        // Qt's key codes for these characters equal their Latin-1 values, so char literals can be
        // compared. Key '2' or '@' gives slot 2 the picked-up state, 2, in status[1].
        if (k.key == event->key()) {
            emit penStatusChanged(false, m_slots.set(k.slot, k.state));
            return true;
        }
    }
    return false;
}
