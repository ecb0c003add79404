#pragma once
// Records every slot that runs through a connection on the spy's own thread while the spy lives,
// with the object it ran on, so that a test can emit a signal and see which slots it reached. It
// uses the hook through which the toolkit's own test library dumps signals (one spy at a time).
// Signals connected as slots (signal to signal) are recorded too.

#include <QByteArray>
#include <QList>
#include <QObject>

class SlotSpy
{
public:
    SlotSpy();
    ~SlotSpy();
    SlotSpy(const SlotSpy&) = delete;
    SlotSpy& operator=(const SlotSpy&) = delete;

    // True when method (a signature such as "onOpenFile()", normalised here) ran on receiver.
    bool ran(const QObject* receiver, const char* method) const;
    void clear() { m_calls.clear(); }

    // The callback's share: records one call.
    void record(QObject* receiver, int methodIndex);

private:
    struct Call
    {
        const QObject* receiver;
        QByteArray method;
    };
    QList<Call> m_calls;
};

// Emits signal (a signature) on sender with default values for every argument: null for pointers,
// default-constructed values otherwise. False when sender has no such signal or an argument type
// is unknown to the meta-type system.
bool emitWithDefaults(QObject* sender, const char* signal);
