#include "testsupport/SlotSpy.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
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

SlotSpy* s_spy = nullptr;

void slotBegins(QObject* receiver, int methodIndex, void**)
{
    if (s_spy && receiver)
        s_spy->record(receiver, methodIndex);
}

QSignalSpyCallbackSet s_callbacks = {nullptr, slotBegins, nullptr, nullptr};

} // namespace

SlotSpy::SlotSpy()
{
    s_spy = this;
    qt_register_signal_spy_callbacks(&s_callbacks);
}

SlotSpy::~SlotSpy()
{
    qt_register_signal_spy_callbacks(nullptr);
    s_spy = nullptr;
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
