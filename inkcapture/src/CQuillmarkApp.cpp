/*
 * Keeps the count of locks that hold the library loaded, and answers requests for class objects,
 * unloading and registration. Lookup, registration and unregistration all walk the table from
 * servedClasses, so a class added there is covered by the three of them. The factories in that
 * table are members of the one application object, and their LockServer feeds the count that
 * canUnloadNow reads.
 */
#include "CQuillmarkApp.h"

#include "QuillmarkClasses.h"
#include "QuillmarkLog.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComRuntime.h"

#include <atomic>

using namespace Platform::Com;

namespace {

std::atomic<int> s_moduleLocks{0};
// Made when the library is loaded, as the module's one application object.
CQuillmarkApp s_app;

} // namespace

void lockModule()
{
    ++s_moduleLocks;
}

// Must pair with an earlier lockModule: moduleCanUnload compares with exactly 0, so a count of -1
// would read as still locked.
void unlockModule()
{
    --s_moduleLocks;
}

bool moduleCanUnload()
{
    return s_moduleLocks.load() == 0;
}

CQuillmarkApp& CQuillmarkApp::instance()
{
    return s_app;
}

HRESULT CQuillmarkApp::getClassObject(const QUuid& classId, const QUuid& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    for (const ServedClass& served : servedClasses()) {
        if (classId == served.classId)
            return served.factory.QueryInterface(iid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CQuillmarkApp::canUnloadNow() const
{
    return moduleCanUnload() ? S_OK : S_FALSE;
}

HRESULT CQuillmarkApp::registerServer()
{
    // The address of a function in this library selects its own file, not the program that loaded
    // it.
    const QString module = modulePath(reinterpret_cast<const void*>(&moduleCanUnload));
    for (const ServedClass& served : servedClasses()) {
        const Status registered = registerClass({served.classId, QLatin1String(served.progId), module,
                                                 QLatin1String(kThreadingModelApartment)});
        if (!registered) {
            qCWarning(lcQuillmark).noquote() << registered.error();
            // The first failure ends the loop: when the second class fails, the first stays
            // registered.
            return SELFREG_E_CLASS;
        }
    }
    return S_OK;
}

// Every class is unregistered that can be, even when another stays registered.
HRESULT CQuillmarkApp::unregisterServer()
{
    HRESULT result = S_OK;
    for (const ServedClass& served : servedClasses()) {
        const Status unregistered = unregisterClass(served.classId);
        if (!unregistered) {
            qCWarning(lcQuillmark).noquote() << unregistered.error();
            result = SELFREG_E_CLASS;
        }
    }
    return result;
}

std::array<CQuillmarkApp::ServedClass, 2> CQuillmarkApp::servedClasses()
{
    return {{{CLSID_MyStylusAsyncPlugin, kMyStylusAsyncPluginProgId, m_pluginFactory},
             {CLSID_MyWritingBrushRender, kMyWritingBrushRenderProgId, m_writingBrushFactory}}};
}
