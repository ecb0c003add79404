#pragma once
// The class object of one class the library serves. It exists from the load of the library to its
// unload, so its references are not counted; its LockServer locks keep the library loaded.

#include "ModuleLock.h"

#include "platform/com/IClassFactory.h"

template <typename Class>
class ClassFactory final : public Platform::Com::IClassFactory
{
public:
    Platform::Com::HRESULT QueryInterface(const QUuid& iid, void** object) override
    {
        if (!object)
            return Platform::Com::E_POINTER;
        if (iid != Platform::Com::IID_IUnknown && iid != Platform::Com::IID_IClassFactory) {
            *object = nullptr;
            return Platform::Com::E_NOINTERFACE;
        }
        *object = static_cast<IClassFactory*>(this);
        return Platform::Com::S_OK;
    }
    quint32 AddRef() override { return 2; }
    quint32 Release() override { return 1; }

    Platform::Com::HRESULT CreateInstance(Platform::Com::IUnknown* outer, const QUuid& iid, void** object) override
    {
        if (!object)
            return Platform::Com::E_POINTER;
        *object = nullptr;
        if (outer)
            return Platform::Com::CLASS_E_NOAGGREGATION;
        auto* instance = new Class;
        const Platform::Com::HRESULT result = instance->QueryInterface(iid, object);
        instance->Release();
        return result;
    }
    Platform::Com::HRESULT LockServer(bool lock) override
    {
        lock ? lockModule() : unlockModule();
        return Platform::Com::S_OK;
    }
};
