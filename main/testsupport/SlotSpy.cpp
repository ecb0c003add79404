#include "testsupport/SlotSpy.h"

#include <QAtomicPointer>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
#include <QThread>
#include <QVariant>

#include <vector>

// The toolkit's signal-spy hook, as its own test library declares and uses it.
struct QSignalSpyCallbackSet
{
    typedef void (*BeginCallback)(QObject* caller, int signal_or_method_index, void** argv);
    typedef void (*EndCallback)(QObject* caller, int signal_or_method_index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void Q_CORE_EXPORT qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callback_set);

namespace {

QAtomicPointer<SlotSpy> s_spy;
QAtomicPointer<QThread> s_spyThread;

// Called for every slot of every thread; only the spy's own thread records, so that the calls
// are never appended to from two threads.
void slotBegins(QObject* receiver, int methodIndex, void**)
{
    SlotSpy* spy = s_spy.loadAcquire();
    if (spy && receiver && QThread::currentThread() == s_spyThread.loadAcquire())
        spy->record(receiver, methodIndex);
}

QSignalSpyCallbackSet s_callbacks = {nullptr, slotBegins, nullptr, nullptr};

} // namespace

SlotSpy::SlotSpy()
{
    // The hook is set once and stays: the toolkit reads it on every thread that emits, without
    // a lock, so taking it away while a worker thread emits can crash that thread.
    static const bool s_hooked = [] {
        qt_register_signal_spy_callbacks(&s_callbacks);
        return true;
    }();
    Q_UNUSED(s_hooked);
    s_spyThread.storeRelease(QThread::currentThread());
    s_spy.storeRelease(this);
}

SlotSpy::~SlotSpy()
{
    s_spy.storeRelease(nullptr);
}

void SlotSpy::record(QObject* receiver, int methodIndex)
{
    if (methodIndex >= 0 && methodIndex < receiver->metaObject()->methodCount())
        m_calls.append({receiver, receiver->metaObject()->method(methodIndex).methodSignature()});
}

bool SlotSpy::ran(const QObject* receiver, const char* method) const
{
    const QByteArray wanted = QMetaObject::normalizedSignature(method);
    for (const Call& call : m_calls)
        if (call.receiver == receiver && call.method == wanted)
            return true;
    return false;
}

bool emitWithDefaults(QObject* sender, const char* signal)
{
    const QByteArray signature = QMetaObject::normalizedSignature(signal);
    const int index = sender->metaObject()->indexOfSignal(signature);
    if (index < 0)
        return false;
    const QMetaMethod method = sender->metaObject()->method(index);
    // Values held by QVariant start zeroed (false, 0), unlike a bare default construction.
    std::vector<QVariant> values(method.parameterCount());
    std::vector<void*> pointers(method.parameterCount(), nullptr);
    std::vector<void*> argv(method.parameterCount() + 1, nullptr);
    for (int i = 0; i < method.parameterCount(); ++i) {
        QByteArray type = method.parameterTypes().at(i);
        if (type.endsWith('&'))
            type.chop(1);
        if (type.endsWith('*')) {
            argv[i + 1] = &pointers[i];
            continue;
        }
        const int id = QMetaType::type(type);
        if (id == QMetaType::UnknownType)
            return false;
        values[i] = QVariant(id, nullptr);
        argv[i + 1] = values[i].data();
    }
    sender->qt_metacall(QMetaObject::InvokeMetaMethod, index, argv.data());
    return true;
}
