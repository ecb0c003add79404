#pragma once
// The base of every component interface: reference counting and the question for another interface
// of the same object. An object lives until its last reference is released; nobody deletes one.
// IDispatch is the automation interface; the suite's objects offer it without methods, so it is
// only an id to ask for.

#include "platform/com/ComTypes.h"

namespace Platform::Com {

class IUnknown
{
public:
    // On success *object holds a new reference; on failure it is null and the result is
    // E_NOINTERFACE (E_POINTER for a null object).
    virtual HRESULT QueryInterface(const QUuid& iid, void** object) = 0;
    virtual quint32 AddRef() = 0;
    virtual quint32 Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

class IDispatch : public IUnknown
{
protected:
    ~IDispatch() override = default;
};

// The platform's fixed ids of the two interfaces.
inline const QUuid IID_IUnknown{0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
inline const QUuid IID_IDispatch{0x00020400, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

} // namespace Platform::Com
