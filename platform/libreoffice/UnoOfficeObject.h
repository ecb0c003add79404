#pragma once
// One object of the running LibreOffice, answering by name as its automation does: properties
// (an object's properties and attributes, and its get methods without arguments as properties of
// that name: "getCurrentComponent()" also reads as "CurrentComponent"), calls by the name before
// the "(" of the member text, and the objects they give. A failed call (no such member, a value
// that does not convert, an error raised by the office, the office gone) answers as a failed
// automation call: no value, no object, false; its reason goes to kt.platform.office.

#include "platform/OfficeObject.h"

#include <com/sun/star/script/XInvocation2.hpp>
#include <com/sun/star/uno/Reference.hxx>

class UnoOfficeObject : public Platform::IOfficeObject
{
public:
    explicit UnoOfficeObject(css::uno::Reference<css::uno::XInterface> object);
    ~UnoOfficeObject() override;

    QVariant property(const char* name) override;
    QVariant dynamicCall(const char* member, const QVariantList& arguments = {}) override;
    QVariant callWithOutArguments(const char* member, QVariantList& arguments) override;
    bool setProperty(const char* name, const QVariant& value) override;
    std::unique_ptr<Platform::IOfficeObject> querySubObject(const char* member, const QVariantList& arguments = {}) override;
    quintptr identity() const override;

    const css::uno::Reference<css::uno::XInterface>& object() const { return m_object; }

private:
    // The member's value: a property, or a call when member has "(". Throws on failure.
    css::uno::Any read(const char* member, QVariantList& arguments);
    css::uno::Reference<css::script::XInvocation2> invocation();

    css::uno::Reference<css::uno::XInterface> m_object;
    css::uno::Reference<css::script::XInvocation2> m_invocation;
};
