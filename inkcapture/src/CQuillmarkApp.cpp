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
    if (classId == CLSID_MyStylusAsyncPlugin)
        return m_pluginFactory.QueryInterface(iid, object);
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CQuillmarkApp::canUnloadNow() const
{
    return moduleCanUnload() ? S_OK : S_FALSE;
}

HRESULT CQuillmarkApp::registerServer()
{
    const QString module = modulePath(reinterpret_cast<const void*>(&moduleCanUnload));
    const Status registered = registerClass({CLSID_MyStylusAsyncPlugin, QLatin1String(kMyStylusAsyncPluginProgId),
                                             module, QLatin1String(kThreadingModelApartment)});
    if (!registered) {
        qCWarning(lcQuillmark).noquote() << registered.error();
        return SELFREG_E_CLASS;
    }
    return S_OK;
}

HRESULT CQuillmarkApp::unregisterServer()
{
    const Status unregistered = unregisterClass(CLSID_MyStylusAsyncPlugin);
    if (!unregistered) {
        qCWarning(lcQuillmark).noquote() << unregistered.error();
        return SELFREG_E_CLASS;
    }
    return S_OK;
}
