/*
 * Makes objects from class ids: createInstance looks up the class's registration, loads the module
 * it names through classObjectEntry, asks that module for a class factory and lets the factory
 * build the object. Loaded modules are shared by the threads of the process in a table under a
 * mutex, while the apartment count is kept per thread. modulePath goes the other way, from an
 * address in loaded code to the file it came from.
 */
#include "platform/com/ComRuntime.h"

#include "ComLog.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/IClassFactory.h"
#include "platform/com/ServerExports.h"

#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

#include <dlfcn.h>

namespace Platform::Com {
namespace {

thread_local int t_apartmentDepth = 0;

// Modules stay loaded once an object came from them: objects and class factories point into them.
DllGetClassObjectFunction classObjectEntry(const QString& modulePath, QString* error)
{
    static QMutex s_mutex;
    static QHash<QString, QLibrary*> s_modules;
    // Held through load and resolve too, so two threads asking for one path cannot both create its
    // library.
    QMutexLocker lock(&s_mutex);
    // A new path inserts a null pointer, filled through the reference. A library that failed to
    // load stays in the table and is tried again on the next call.
    QLibrary*& library = s_modules[modulePath];
    if (!library)
        library = new QLibrary(modulePath);
    if (!library->isLoaded() && !library->load()) {
        *error = library->errorString();
        return nullptr;
    }
    const auto entry = reinterpret_cast<DllGetClassObjectFunction>(library->resolve(kDllGetClassObject));
    if (!entry)
        *error = QStringLiteral("it exports no %1").arg(QLatin1String(kDllGetClassObject));
    return entry;
}

} // namespace

HRESULT initializeApartment()
{
    // The old depth decides: the first call compares 0 and returns S_OK, the second compares 1 and
    // returns S_FALSE; both count.
    return t_apartmentDepth++ == 0 ? S_OK : S_FALSE;
}

void uninitializeApartment()
{
    if (t_apartmentDepth > 0)
        --t_apartmentDepth;
}

int apartmentDepth()
{
    return t_apartmentDepth;
}

HRESULT createInstance(const QUuid& classId, const QUuid& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    const std::optional<ClassRegistration> registration = registeredClass(classId);
    if (!registration) {
        qCDebug(lcCom).noquote() << "Class" << classId.toString() << "is not registered.";
        return REGDB_E_CLASSNOTREG;
    }
    if (!QFileInfo::exists(registration->modulePath)) {
        qCWarning(lcCom).noquote() << "Class" << registration->progId << "is registered to" << registration->modulePath
                                   << ", which does not exist; no object is made.";
        return REGDB_E_CLASSNOTREG;
    }
    QString error;
    const DllGetClassObjectFunction entry = classObjectEntry(registration->modulePath, &error);
    if (!entry) {
        qCWarning(lcCom).noquote() << "Could not use the module" << registration->modulePath << "of class"
                                   << registration->progId << ":" << error;
        return CO_E_ERRORINDLL;
    }
    ComPtr<IClassFactory> factory;
    const HRESULT found = entry(classId, IID_IClassFactory, factory.putVoid());
    // Success with a null factory becomes E_UNEXPECTED, so the call below has an object to work
    // on.
    if (failed(found) || !factory)
        return failed(found) ? found : E_UNEXPECTED;
    return factory->CreateInstance(nullptr, iid, object);
}

QString modulePath(const void* address)
{
    Dl_info info{};
    // dladdr returns 0 for an address in no loaded module.
    if (!dladdr(address, &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
}

} // namespace Platform::Com
