#pragma once
// Holds one reference to a component object and releases it when it goes.

#include "platform/com/IUnknown.h"

#include <utility>

namespace Platform::Com {

template <typename T>
class ComPtr
{
public:
    ComPtr() = default;
    ComPtr(const ComPtr& other) : m_p(other.m_p) { if (m_p) m_p->AddRef(); }
    ComPtr(ComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ~ComPtr() { reset(); }
    ComPtr& operator=(ComPtr other) noexcept { std::swap(m_p, other.m_p); return *this; }

    // Takes over a reference the caller already holds (a creation or QueryInterface result).
    static ComPtr adopt(T* p) { ComPtr c; c.m_p = p; return c; }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    // Releases what is held and gives the slot an out-parameter fills with a new reference.
    T** put() { reset(); return &m_p; }
    void** putVoid() { return reinterpret_cast<void**>(put()); }
    void reset() { if (T* p = std::exchange(m_p, nullptr)) p->Release(); }

    // Another interface of the same object; empty when it has none.
    template <typename U>
    ComPtr<U> as(const QUuid& iid) const
    {
        ComPtr<U> other;
        if (m_p)
            m_p->QueryInterface(iid, other.putVoid());
        return other;
    }

private:
    T* m_p = nullptr;
};

} // namespace Platform::Com
