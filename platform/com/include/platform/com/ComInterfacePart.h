#pragma once
// One interface of a component object that is a part of the object rather than the object itself
// (a member): its references and its questions for other interfaces go to the owner, so the
// object keeps one identity and one reference count whichever interface a client holds.

#include "platform/com/IUnknown.h"

namespace Platform::Com {

template <typename Interface, typename Owner>
class ComInterfacePart : public Interface
{
public:
    explicit ComInterfacePart(Owner& owner) : m_owner(owner) {}
    ~ComInterfacePart() override = default;

    HRESULT QueryInterface(const QUuid& iid, void** object) override { return m_owner.QueryInterface(iid, object); }
    quint32 AddRef() override { return m_owner.AddRef(); }
    quint32 Release() override { return m_owner.Release(); }

protected:
    Owner& m_owner;
};

} // namespace Platform::Com
