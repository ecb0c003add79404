#pragma once
// The key-down hook of a window and the key state of the keyboard, as the board program reads
// them from its devices: every key down of its main window reaches a handler with the key's
// Windows virtual-key number before the window handles it, and the handler asks whether Ctrl and
// Shift are held. It also types keys for whatever window has the keyboard, as the device server
// does for its pens. One process-wide hook, which tests replace with FakeKeyHook.

#include "platform/VirtualKeys.h"

#include <functional>

class QWindow;

namespace Platform {

// One simulated key event: a virtual key going down or up, stamped with tickCount() (0 lets the
// system stamp it, as it does on X11 in any case).
struct KeyEvent
{
    quint8 virtualKey = 0;
    bool down = true;
    quint32 time = 0;
};

// Milliseconds of a monotonic clock, wrapping at 2^32, as the time stamps of simulated keys count.
quint32 tickCount();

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
    // Types `count` events in order, for whatever window has the keyboard, without other input in
    // between; returns the number sent. A batch goes whole or not at all: a key this keyboard
    // cannot type (no keycode for it on the display) sends nothing of it, and is logged, so that
    // no key is left held. 0 without a display or without XTest.
    virtual int inject(const KeyEvent* events, int count) = 0;
};

// The hook of this process: the Linux one unless a test has set another.
IKeyHook& keyHook();
// Replaces the hook (not owned); null restores the Linux one.
void setKeyHook(IKeyHook* hook);

// Tests of the Linux hook: keysyms for which `missing` answers true count as absent from the
// display's keyboard map. Null restores the display's map alone.
void setKeysymMissingForTests(std::function<bool(quint32 keysym)> missing);

} // namespace Platform
