#include "platform/KeyHook.h"

#include "platform/KtCheck.h"
#include "platform/ProcessWide.h"
#include "XTestKeys.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QWindow>

#include <array>
#include <utility>

Q_LOGGING_CATEGORY(lcKeys, "kt.platform.keys", QtInfoMsg)

namespace Platform {

quint32 tickCount()
{
    // QElapsedTimer's reference is the monotonic clock's zero, as the system's tick count is.
    return quint32(QElapsedTimer().msecsSinceReference());
}

quint8 virtualKeyOfQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F1 + (VirtualKey::F29 - VirtualKey::F1))
        return static_cast<quint8>(VirtualKey::F1 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    // With Shift held a punctuation key comes as its shifted character. A key that the keyboard
    // layout gives no character comes with its virtual-key number as key code, which the pen
    // tray's own key table reads the same way.
    case Qt::Key_Slash: case Qt::Key_Question: case VirtualKey::Oem2:
        return VirtualKey::Oem2;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: case VirtualKey::Oem4:
        return VirtualKey::Oem4;
    case Qt::Key_Backslash: case Qt::Key_Bar: case VirtualKey::Oem5:
        return VirtualKey::Oem5;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: case VirtualKey::Oem6:
        return VirtualKey::Oem6;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: case VirtualKey::Oem7:
        return VirtualKey::Oem7;
    case VirtualKey::Oem8:
        return VirtualKey::Oem8;
    case Qt::Key_Shift:
        return VirtualKey::Shift;
    case Qt::Key_Control:
        return VirtualKey::Control;
    case Qt::Key_Alt:
        return VirtualKey::Menu;
    default:
        return 0;
    }
}

namespace {

// The keysym that a Windows virtual key types on X11; 0 for a key that is not typed here.
unsigned long keysymOf(quint8 virtualKey)
{
    // Letters by their lower-case keysym, the key itself: Shift, when wanted, is in the batch.
    if (virtualKey >= VirtualKey::KeyA && virtualKey <= VirtualKey::KeyA + 25)
        return 'a' + (virtualKey - VirtualKey::KeyA);
    if (virtualKey >= VirtualKey::Key0 && virtualKey <= VirtualKey::Key0 + 9)
        return virtualKey;
    if (virtualKey >= VirtualKey::Numpad0 && virtualKey <= VirtualKey::Numpad0 + 9)
        return 0xFFB0 + (virtualKey - VirtualKey::Numpad0);   // XK_KP_0 ...
    if (virtualKey >= VirtualKey::F1 && virtualKey <= VirtualKey::F24)
        return 0xFFBE + (virtualKey - VirtualKey::F1);        // XK_F1 ...
    switch (virtualKey) {
    case VirtualKey::Back: return 0xFF08;
    case VirtualKey::Tab: return 0xFF09;
    case VirtualKey::Return: return 0xFF0D;
    case VirtualKey::Escape: return 0xFF1B;
    case VirtualKey::Prior: return 0xFF55;
    case VirtualKey::Next: return 0xFF56;
    case VirtualKey::End: return 0xFF57;
    case VirtualKey::Home: return 0xFF50;
    case VirtualKey::Left: return 0xFF51;
    case VirtualKey::Up: return 0xFF52;
    case VirtualKey::Right: return 0xFF53;
    case VirtualKey::Down: return 0xFF54;
    case VirtualKey::Insert: return 0xFF63;
    case VirtualKey::Delete: return 0xFFFF;
    case VirtualKey::Shift: return 0xFFE1;    // the left ones
    case VirtualKey::Control: return 0xFFE3;
    case VirtualKey::Menu: return 0xFFE9;
    case VirtualKey::LWin: return 0xFFEB;
    default: return 0;
    }
}

std::function<bool(quint32)>& missingKeysyms()
{
    static std::function<bool(quint32)> missing;
    return missing;
}

Qt::KeyboardModifier modifierOf(quint8 virtualKey)
{
    switch (virtualKey) {
    case VirtualKey::Shift: return Qt::ShiftModifier;
    case VirtualKey::Control: return Qt::ControlModifier;
    case VirtualKey::Menu: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

// Sits in front of one window: the window gets its key events from the application before it
// hands them to the focus widget, so the hook sees every key down of the window, as a native
// key-down hook does.
class KeyDownFilter : public QObject
{
public:
    KeyDownFilter(QWindow* window, IKeyHook::KeyDownHandler handler, const QKeyEvent** delivering)
        : QObject(window), m_handler(std::move(handler)), m_delivering(delivering)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const QKeyEvent* outer = std::exchange(*m_delivering, key);
        const bool consumed = m_handler(virtualKeyOfQtKey(key->key()));
        *m_delivering = outer;
        return consumed;
    }

private:
    IKeyHook::KeyDownHandler m_handler;
    const QKeyEvent** m_delivering;
};

class LinuxKeyHook : public IKeyHook
{
public:
    void hookKeyDowns(QWindow* window, KeyDownHandler handler) override
    {
        KT_CHECK(window && handler, return);
        delete window->findChild<KeyDownFilter*>(QString(), Qt::FindDirectChildrenOnly);
        new KeyDownFilter(window, std::move(handler), &m_delivering);
    }

    bool isKeyDown(quint8 virtualKey) const override
    {
        if (m_delivering && virtualKeyOfQtKey(m_delivering->key()) == virtualKey)
            return true;
        const Qt::KeyboardModifier modifier = modifierOf(virtualKey);
        if (modifier == Qt::NoModifier)
            return false;
        const Qt::KeyboardModifiers held =
            m_delivering ? m_delivering->modifiers() : QGuiApplication::queryKeyboardModifiers();
        return held.testFlag(modifier);
    }

    int inject(const KeyEvent* events, int count) override
    {
        std::array<XTestKeyEvent, kMaxBatch> strokes{};
        if (count <= 0)
            return 0;
        if (count > kMaxBatch) {
            qCWarning(lcKeys) << "A batch of" << count << "key events is too long to type; nothing was sent.";
            return 0;
        }
        for (int i = 0; i < count; ++i) {
            strokes[size_t(i)].keysym = keysymOf(events[i].virtualKey);
            strokes[size_t(i)].down = events[i].down;
            if (strokes[size_t(i)].keysym == 0) {
                qCWarning(lcKeys) << "Virtual key" << events[i].virtualKey
                                  << "is not typed on this system; nothing of its batch was sent.";
                return 0;
            }
        }
        const auto& missing = missingKeysyms();
        const XTestBatch typed = xtestInject(strokes.data(), count, [&missing](unsigned long keysym) {
            return missing && missing(quint32(keysym));
        });
        if (typed.noDisplay) {
            if (!m_toldNoDisplay)
                qCInfo(lcKeys) << "No X display with XTest: simulated keys are not typed.";
            m_toldNoDisplay = true;
            return 0;
        }
        m_toldNoDisplay = false;
        if (typed.missingKeysym)
            qCWarning(lcKeys).noquote() << QStringLiteral("The keyboard has no key for keysym 0x%1; nothing of its batch was sent.")
                                               .arg(typed.missingKeysym, 0, 16);
        return typed.sent;
    }

private:
    static constexpr int kMaxBatch = 16;
    bool m_toldNoDisplay = false;
    // The key down being handed to a handler now; null between key downs.
    const QKeyEvent* m_delivering = nullptr;
};

using Hooks = ProcessWide<IKeyHook, LinuxKeyHook>;

} // namespace

IKeyHook& keyHook()
{
    return Hooks::get();
}

void setKeyHook(IKeyHook* hook)
{
    Hooks::replace(hook);
}

void setKeysymMissingForTests(std::function<bool(quint32 keysym)> missing)
{
    missingKeysyms() = std::move(missing);
}

} // namespace Platform
