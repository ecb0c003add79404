#pragma once
// The key-down hook of a window and the key state of the keyboard, as the board program reads
// them from its devices: every key down of its main window reaches a handler with the key's
// Windows virtual-key number before the window handles it, and the handler asks whether Ctrl and
// Shift are held. One process-wide hook, which tests replace with FakeKeyHook.

#include "platform/VirtualKeys.h"

#include <functional>

class QWindow;

namespace Platform {

class IKeyHook
{
public:
    // Called for each key down with its virtual key (0 for a key without one); true consumes the
    // key, false lets the window handle it as usual.
    using KeyDownHandler = std::function<bool(quint8 virtualKey)>;

    virtual ~IKeyHook() = default;

    // Hooks the key downs of `window` until the window is destroyed; hooking it again replaces
    // the handler.
    virtual void hookKeyDowns(QWindow* window, KeyDownHandler handler) = 0;
    // Whether a key (VirtualKey::Shift, Control, Menu) is held. Inside a handler the answer is
    // the state that came with that key down.
    virtual bool isKeyDown(quint8 virtualKey) const = 0;
    // One press and release of a key, as if typed, for whatever window has the keyboard (XTest);
    // false without XTest or for a key it cannot type. Types Enter (VirtualKey::Return) so far.
    virtual bool sendKeyStroke(quint8 virtualKey) = 0;
};

// The hook of this process: the Linux one unless a test has set another.
IKeyHook& keyHook();
// Replaces the hook (not owned); null restores the Linux one.
void setKeyHook(IKeyHook* hook);

} // namespace Platform
