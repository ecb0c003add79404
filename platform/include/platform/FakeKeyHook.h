#pragma once
// Plays key downs into the handler that the code under test hooked, with the Ctrl and Shift state
// the test gives; installs itself for its lifetime.

#include "platform/KeyHook.h"

#include <QList>

#include <QSet>

namespace Platform {

class FakeKeyHook : public IKeyHook
{
public:
    FakeKeyHook() { setKeyHook(this); }
    ~FakeKeyHook() override { setKeyHook(nullptr); }

    void hookKeyDowns(QWindow* window, KeyDownHandler handler) override
    {
        hookedWindow = window;
        m_handler = std::move(handler);
    }
    bool isKeyDown(quint8 virtualKey) const override { return held.contains(virtualKey); }
    bool sendKeyStroke(quint8 virtualKey) override
    {
        strokes.append(virtualKey);
        return true;
    }
    QList<quint8> strokes;   // the keys typed, in order

    // One key down with Ctrl and Shift held or not; false when nothing is hooked or the handler
    // let the key go on.
    bool keyDown(quint8 virtualKey, bool control, bool shift)
    {
        held.clear();
        if (control)
            held.insert(VirtualKey::Control);
        if (shift)
            held.insert(VirtualKey::Shift);
        held.insert(virtualKey);
        const bool consumed = m_handler && m_handler(virtualKey);
        held.clear();
        return consumed;
    }

    QWindow* hookedWindow = nullptr;
    // The keys held now; tests may also set it directly for calls made outside keyDown().
    QSet<quint8> held;

private:
    KeyDownHandler m_handler;
};

} // namespace Platform
