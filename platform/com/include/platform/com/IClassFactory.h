#pragma once
// What an in-process server hands out for each class it serves: creates objects of the class and
// can keep the server's module loaded.

#include "platform/com/IUnknown.h"

namespace Platform::Com {

class IClassFactory : public IUnknown
{
public:
    // A new object of the class, asked for by interface; outer must be null (no aggregation:
    // CLASS_E_NOAGGREGATION).
    virtual HRESULT CreateInstance(IUnknown* outer, const QUuid& iid, void** object) = 0;
    // true adds a lock that keeps the module loaded, false takes one away.
    virtual HRESULT LockServer(bool lock) = 0;

protected:
    ~IClassFactory() override = default;
};

inline const QUuid IID_IClassFactory{0x00000001, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

} // namespace Platform::Com
