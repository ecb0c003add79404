/*
 * Builds key presses as batches of down and up events and injects each batch in a single call. The
 * fixed combinations and the shortcut strings meet in chord(), which wraps one key in its
 * modifiers; single keys and Windows-key combinations fill a batch themselves. Toolkit keys and
 * key names are first translated into virtual keys, because a batch holds nothing else.
 */
#include "hotkey/InputSimulator.h"

#include "hotkey/ServerLog.h"

#include "platform/KeyHook.h"
#include "platform/KtCheck.h"
#include "platform/VirtualKeys.h"

#include <QKeySequence>
#include <QRegularExpression>

#include <array>

namespace VK = Platform::VirtualKey;

namespace {

// The longest batch: three modifiers down, the key down and up, three modifiers up.
constexpr int kMaxEvents = 8;

// A batch under construction, in a fixed array: nothing is allocated per key.
class Batch
{
public:
    explicit Batch(bool stamped) : m_stamped(stamped) {}

    void add(int virtualKey, bool down)
    {
        // A ninth event is not stored, which keeps the write inside the array; a longer batch
        // needs a larger kMaxEvents.
        KT_CHECK(m_count < kMaxEvents, return);
        Platform::KeyEvent& event = m_events[size_t(m_count++)];
        event.virtualKey = quint8(virtualKey & 0xFF);
        event.down = down;
        // 0 lets the system stamp the event.
        event.time = m_stamped ? Platform::tickCount() : 0;
    }
    void press(int virtualKey)
    {
        add(virtualKey, true);
        add(virtualKey, false);
    }
    // The modifiers of the toolkit bits, down in the order Ctrl, Shift, Alt.
    void modifiersDown(int modifiers)
    {
        if (modifiers & Qt::ControlModifier)
            add(VK::Control, true);
        if (modifiers & Qt::ShiftModifier)
            add(VK::Shift, true);
        if (modifiers & Qt::AltModifier)
            add(VK::Menu, true);
    }
    // And up again the other way round.
    void modifiersUp(int modifiers)
    {
        if (modifiers & Qt::AltModifier)
            add(VK::Menu, false);
        if (modifiers & Qt::ShiftModifier)
            add(VK::Shift, false);
        if (modifiers & Qt::ControlModifier)
            add(VK::Control, false);
    }
    // Passes on only the m_count events filled in, and hands inject's result back unchanged.
    int send() const { return Platform::keyHook().inject(m_events.data(), m_count); }

private:
    std::array<Platform::KeyEvent, kMaxEvents> m_events{};
    int m_count = 0;
    bool m_stamped;
};

// For Ctrl+Shift and S the batch is Ctrl down, Shift down, S down, S up, Shift up, Ctrl up: six
// events. Each modifier pressed must be released in the same batch, or it would stay down for the
// user's next keys.
int chord(int modifiers, int virtualKey, bool stamped)
{
    Batch batch(stamped);
    batch.modifiersDown(modifiers);
    batch.press(virtualKey);
    batch.modifiersUp(modifiers);
    return batch.send();
}

int virtualKeyOfToolkitKey(int key)
{
    // Both ranges run without gaps, so the offset carries over: Qt::Key_F5 lies 4 above Key_F1 and
    // gives VK::F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK::F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return VK::Escape;
    case Qt::Key_Enter:
    case Qt::Key_Return: return VK::Return;
    case Qt::Key_Tab: return VK::Tab;
    case Qt::Key_Backspace: return VK::Back;
    case Qt::Key_Insert: return VK::Insert;
    case Qt::Key_Delete: return VK::Delete;
    case Qt::Key_Home: return VK::Home;
    case Qt::Key_End: return VK::End;
    case Qt::Key_Left: return VK::Left;
    case Qt::Key_Up: return VK::Up;
    case Qt::Key_Right: return VK::Right;
    case Qt::Key_Down: return VK::Down;
    case Qt::Key_PageUp: return VK::Prior;
    case Qt::Key_PageDown: return VK::Next;
    // Letters and digits have the same value in both sets, such as 0x41 for A, so the low byte is
    // the virtual key.
    default: return key & 0xFF;
    }
}

// The toolkit's own portable names of the named keys, as a one-key sequence writes them, in the
// order they are looked for: "PgDown" before "Down", which it contains.
struct NamedKey { Qt::Key key; int virtualKey; };
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Escape, VK::Escape}, {Qt::Key_Delete, VK::Delete}, {Qt::Key_Home, VK::Home},
    {Qt::Key_End, VK::End},       {Qt::Key_PageUp, VK::Prior},  {Qt::Key_PageDown, VK::Next},
    {Qt::Key_Left, VK::Left},     {Qt::Key_Up, VK::Up},         {Qt::Key_Right, VK::Right},
    {Qt::Key_Down, VK::Down},
};

constexpr int kCtrlShiftAlt = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;

} // namespace

int sendSingleKey(int virtualKey)
{
    Batch batch(false);
    batch.press(virtualKey);
    return batch.send();
}

int sendKeyWithModifiers(int modifiers, int virtualKey)
{
    return chord(modifiers, virtualKey, false);
}

int sendKeyCombination(int modifiers, int key)
{
    return chord(modifiers, virtualKeyOfToolkitKey(key), false);
}

int sendCtrlKeyCombination(int virtualKey)
{
    return chord(Qt::ControlModifier, virtualKey, false);
}

// Not built by chord(), whose modifier bits cover only Ctrl, Shift and Alt; the Windows key is
// therefore put around the press by hand.
int sendWinKeyCombination(int virtualKey)
{
    Batch batch(false);
    batch.add(VK::LWin, true);
    batch.press(virtualKey);
    batch.add(VK::LWin, false);
    return batch.send();
}

// Splits a text such as "Ctrl+Shift+S" into modifier bits and the name after the last "+", here
// "S", which becomes 0x53. Text that is empty, has modifiers but no "+", or names no known key
// sends nothing. These are the only batches whose events carry the tick count.
void sendShortcutString(const QString& shortcut)
{
    const QString text = shortcut.trimmed();
    if (text.isEmpty())
        return;
    int modifiers = 0;
    // Modifiers are found anywhere in the text and in any case, so their order does not matter.
    if (text.contains(QLatin1String("Ctrl"), Qt::CaseInsensitive))
        modifiers |= Qt::ControlModifier;
    if (text.contains(QLatin1String("Shift"), Qt::CaseInsensitive))
        modifiers |= Qt::ShiftModifier;
    if (text.contains(QLatin1String("Alt"), Qt::CaseInsensitive))
        modifiers |= Qt::AltModifier;
    QString keyName = text;
    if (modifiers) {
        const int plus = text.lastIndexOf(QLatin1Char('+'));
        if (plus < 0)
            return;
        // Not trimmed again: "Ctrl+ I" names the key " I", which is none.
        keyName = text.mid(plus + 1);
    }
    const int virtualKey = KeyCodeStringToVKCode(keyName);
    // -1 is the mark for an unknown name; it has to be caught here, because add() would cut it
    // down to 0xFF and send that as a key.
    if (virtualKey == -1)
        return;
    chord(modifiers, virtualKey, true);
}

int KeyCodeStringToVKCode(const QString& name)
{
    if (name.size() == 1)
        return name.at(0).unicode() <= 0xFF ? name.at(0).unicode() : 0;
    static const QRegularExpression functionKey(QStringLiteral("F[0-9]*"));
    if (name.contains(functionKey)) {
        const QString number = name.mid(1);
        // Function keys follow on from 112 for F1: "F5" leaves the number 5 and gives 116, logged
        // in hexadecimal as 74.
        const int code = 111 + number.toInt();
        qCDebug(lcServer).noquote() << "strKeyCode:" << QStringLiteral("\"%1\"").arg(number) << number.toInt();
        qCDebug(lcServer).noquote() << "keyCode:" << QStringLiteral("\"%1\"").arg(code, 0, 16);
        return code;
    }
    for (const NamedKey& named : kNamedKeys) {
        // The name need only contain the portable one, so "Delete" is matched by "Del". This is
        // why the table's order counts.
        if (name.contains(QKeySequence(named.key).toString(QKeySequence::PortableText), Qt::CaseSensitive))
            return named.virtualKey;
    }
    return -1;
}

int sendPageUp() { return sendSingleKey(VK::Prior); }
int sendPageDown() { return sendSingleKey(VK::Next); }
int sendDelete() { return sendSingleKey(VK::Delete); }
// An upper-case letter's character code is also its virtual key, so the literal can be passed as
// it is.
int sendCtrlS() { return sendCtrlKeyCombination('S'); }
int sendCtrlC() { return sendCtrlKeyCombination('C'); }
int sendCtrlV() { return sendCtrlKeyCombination('V'); }
int sendCtrlA() { return sendCtrlKeyCombination('A'); }
int sendCtrlY() { return sendCtrlKeyCombination('Y'); }
int sendCtrlZ() { return sendCtrlKeyCombination('Z'); }
int sendCtrlShiftAltX() { return sendKeyWithModifiers(kCtrlShiftAlt, 'X'); }
int sendCtrlShiftAltM() { return sendKeyWithModifiers(kCtrlShiftAlt, 'M'); }
int sendCtrlShiftAltI() { return sendKeyWithModifiers(kCtrlShiftAlt, 'I'); }
int sendCtrlShiftAltK() { return sendKeyWithModifiers(kCtrlShiftAlt, 'K'); }
int sendCtrlShiftAltJ() { return sendKeyWithModifiers(kCtrlShiftAlt, 'J'); }
int sendCtrlShiftAltL() { return sendKeyWithModifiers(kCtrlShiftAlt, 'L'); }
