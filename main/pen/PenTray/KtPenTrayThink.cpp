/*
 * Turns keys pressed with Ctrl and Shift held into pen slot changes. The native and the Qt entry
 * point each check the modifiers, look the key up in their own table and, on a hit, pass slot and
 * state to change(), which updates m_slots, emits penStatusChanged and logs a line. A miss or a
 * missing modifier returns false and leaves m_slots as it was.
 */
#include "pen/PenTray/KtPenTrayThink.h"

#include "pen/InkLog.h"
#include "pen/PenTrayConstants.h"
#include "platform/KeyHook.h"
#include "platform/VirtualKeys.h"

#include <QDebug>
#include <QKeyEvent>

namespace {

// One table row: a key code, the slot it speaks for, counted from 1, and the state that slot
// takes. A key need not mean the same slot in both tables: F24 puts down slot 5 natively but slot
// 6 in the Qt table, so rows can't simply be copied across.
struct ThinkKey
{
    int code;
    int slot;
    int state;
};

namespace VK = Platform::VirtualKey;

// Virtual keys of a native key down.
constexpr ThinkKey kVirtualKeys[] = {
    {VK::F7, 1, PenTray::kPutDown},  {VK::Oem2, 1, PenTray::kPickedUp},
    {VK::F8, 2, PenTray::kPutDown},  {VK::Oem4, 2, PenTray::kPickedUp},
    {VK::F11, 3, PenTray::kPutDown}, {VK::Oem5, 3, PenTray::kPickedUp},
    {VK::F12, 4, PenTray::kPutDown}, {VK::Oem6, 4, PenTray::kPickedUp},
    {VK::F24, 5, PenTray::kPutDown}, {VK::Oem7, 5, PenTray::kPickedUp},
    {0x88, 6, PenTray::kPutDown},    {VK::Oem8, 6, PenTray::kPickedUp},
};

// Qt key codes: the characters of the punctuation keys with and without Shift, and the virtual
// key numbers that some keyboards hand through unchanged.
constexpr ThinkKey kQtKeys[] = {
    {Qt::Key_F7, 1, PenTray::kPutDown},  {'/', 1, PenTray::kPickedUp},  {'?', 1, PenTray::kPickedUp},  {0xBF, 1, PenTray::kPickedUp},
    {Qt::Key_F8, 2, PenTray::kPutDown},  {'[', 2, PenTray::kPickedUp},  {'{', 2, PenTray::kPickedUp},  {0xDB, 2, PenTray::kPickedUp},
    {Qt::Key_F11, 3, PenTray::kPutDown}, {'\\', 3, PenTray::kPickedUp}, {'|', 3, PenTray::kPickedUp},  {0xDC, 3, PenTray::kPickedUp},
    {Qt::Key_F12, 4, PenTray::kPutDown}, {']', 4, PenTray::kPickedUp},  {'}', 4, PenTray::kPickedUp},  {0xDD, 4, PenTray::kPickedUp},
    {Qt::Key_F23, 5, PenTray::kPutDown}, {'\'', 5, PenTray::kPickedUp}, {'"', 5, PenTray::kPickedUp},  {0xDE, 5, PenTray::kPickedUp},
    {Qt::Key_F24, 6, PenTray::kPutDown}, {0xDF, 6, PenTray::kPickedUp},
};

const char* const kPutDownLines[] = {"1st pen put down. ", "2nd pen put down. ", "3rd pen put down. ",
                                     "4th pen put down. ", "5th pen put down. ", "6th pen put down. "};
const char* const kPickedUpLines[] = {"1st pen picked up. ", "2nd pen picked up. ", "3rd pen picked up. ",
                                      "4th pen picked up. ", "5th pen picked up. ", "6th pen picked up. "};

// The first row with the code wins; a miss gives null, which the caller must test. The pointer
// leads into a constant table and so stays valid.
template <typename Table>
const ThinkKey* find(const Table& table, int code)
{
    for (const ThinkKey& k : table)
        if (k.code == code)
            return &k;
    return nullptr;
}

} // namespace

KtPenTrayThink::KtPenTrayThink(QObject* parent)
    : QObject(parent)
{
}

void KtPenTrayThink::init()
{
    // No penStatusChanged is emitted from here; the new record is read through getPenStatus().
    m_slots.putAllDown();
}

STPENSTATUSC KtPenTrayThink::getPenStatus()
{
    return m_slots.status();
}

bool KtPenTrayThink::isAvailable()
{
    return true;
}

bool KtPenTrayThink::nativeEventKeyDown(unsigned char virtualKey)
{
    // The virtual key carries no modifiers, so they are asked of the hook at the moment of the
    // call.
    const Platform::IKeyHook& keys = Platform::keyHook();
    // Alt is not part of this tray's keys.
    if (!keys.isKeyDown(VK::Shift) || !keys.isKeyDown(VK::Control))
        return false;
    const ThinkKey* k = find(kVirtualKeys, virtualKey);
    if (!k) {
        qCDebug(lcInk) << "";
        return false;
    }
    change(k->slot, k->state);
    return true;
}

bool KtPenTrayThink::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers needed = Qt::ControlModifier | Qt::ShiftModifier;
    // Comparing with the whole mask demands both modifiers; a further one such as Alt doesn't
    // spoil the match.
    if ((event->modifiers() & needed) != needed)
        return false;
    qCDebug(lcInk).noquote() << "KtPenTrayThink::keyPressEvent:" << QString::asprintf("0x%08x", event->key());
    const ThinkKey* k = find(kQtKeys, event->key());
    if (!k) {
        qCDebug(lcInk) << "";
        return false;
    }
    change(k->slot, k->state);
    return true;
}

// slot must be 1 to 6, since slot - 1 indexes the six log lines. Ctrl+Shift+F8 arrives as slot 2
// with kPutDown and logs "2nd pen put down. ", after directly connected receivers have run.
void KtPenTrayThink::change(int slot, int state)
{
    emit penStatusChanged(false, m_slots.set(slot, state));
    qCDebug(lcInk) << (state == PenTray::kPutDown ? kPutDownLines : kPickedUpLines)[slot - 1];
}
