#pragma once
// The reference counting that every component object of ours shares: it starts with the one
// reference its creator holds and deletes itself when the last is released. QueryInterface is the
// object's own; answer() gives it the common shape.

#include "platform/com/IUnknown.h"

#include <initializer_list>
#include <utility>

namespace Platform::Com {

template <typename... Interfaces>
class ComObject : public Interfaces...
{
public:
    quint32 AddRef() override { return ++m_references; }
    quint32 Release() override
    {
        const quint32 left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ~ComObject() override = default;

    // Answers a QueryInterface from the interfaces the object offers, each id with the object cast
    // to that interface.
    HRESULT answer(const QUuid& iid, void** object, std::initializer_list<std::pair<QUuid, IUnknown*>> offered)
    {
        if (!object)
            return E_POINTER;
        for (const auto& [id, as] : offered) {
            if (id == iid) {
                *object = as;
                as->AddRef();
                return S_OK;
            }
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

private:
    quint32 m_references = 1;
};

} // namespace Platform::Com
