#pragma once
// Plays key downs into the handler that the code under test hooked, with the Ctrl and Shift state
// the test gives, and records the key batches it is asked to type; installs itself for its
// lifetime.

#include "platform/KeyHook.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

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
    int inject(const KeyEvent* events, int count) override
    {
        batches.append(QList<KeyEvent>());
        for (int i = 0; i < count; ++i)
            batches.last().append(events[i]);
        return accepts ? count : 0;
    }
    // The batches typed, in order.
    QList<QList<KeyEvent>> batches;
    // false: a display without XTest, which sends nothing.
    bool accepts = true;

    // The batches in short: "d13 u13" per batch, d for down and u for up.
    QStringList typed() const
    {
        QStringList out;
        for (const QList<KeyEvent>& batch : batches) {
            QStringList events;
            for (const KeyEvent& event : batch)
                events.append(QLatin1Char(event.down ? 'd' : 'u') + QString::number(event.virtualKey));
            out.append(events.join(QLatin1Char(' ')));
        }
        return out;
    }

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
