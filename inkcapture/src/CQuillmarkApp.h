#pragma once
// The library as an in-process server: the class objects of the classes it serves, the count that
// keeps it loaded, and its registration in the user's class registry. Created when the library is
// loaded and destroyed when it is unloaded.

#include "ClassFactory.h"
#include "MyStylusAsyncPlugin.h"
#include "MyWritingBrushRender.h"

#include "platform/com/ComTypes.h"

#include <array>

class CQuillmarkApp
{
public:
    static CQuillmarkApp& instance();

    // The class object of a class the library serves; CLASS_E_CLASSNOTAVAILABLE for any other.
    Platform::Com::HRESULT getClassObject(const QUuid& classId, const QUuid& iid, void** object);
    // S_OK, or S_FALSE while an object is alive or a lock is held.
    Platform::Com::HRESULT canUnloadNow() const;
    // S_OK, or SELFREG_E_CLASS when the classes cannot be (un)registered.
    Platform::Com::HRESULT registerServer();
    Platform::Com::HRESULT unregisterServer();

private:
    struct ServedClass
    {
        const QUuid& classId;
        const char* progId;
        Platform::Com::IClassFactory& factory;
    };
    // In the order they are registered.
    std::array<ServedClass, 2> servedClasses();

    ClassFactory<MyStylusAsyncPlugin> m_pluginFactory;
    ClassFactory<MyWritingBrushRender> m_writingBrushFactory;
};
