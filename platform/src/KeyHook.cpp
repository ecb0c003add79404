#include "platform/KeyHook.h"

#include "platform/KtCheck.h"
#include "platform/ProcessWide.h"
#include "XTestKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <utility>

namespace Platform {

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

    bool sendKeyStroke(quint8 virtualKey) override
    {
        if (virtualKey != VirtualKey::Return)
            return false;
        return xtestKeyStroke(XTestKey::Return);
    }

private:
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

} // namespace Platform
