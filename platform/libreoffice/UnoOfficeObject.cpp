/*
 * Turns access by member name into UNO invocation calls on one office object, and the answers into
 * Qt values. Reading, calling and reaching a sub-object all go through read(), where a "(" in the
 * member text decides between getting a value and invoking a method; setProperty() writes through
 * the invocation object directly. That invocation object is made at first use and kept. The public
 * by-name methods catch UNO exceptions, log the reason and answer with an empty value, false or
 * null.
 */
#include "UnoOfficeObject.h"

#include "UnoConnection.h"
#include "UnoValues.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/reflection/InvocationTargetException.hpp>
#include <cppu/unotype.hxx>

#include <cstring>

#include <QLoggingCategory>

// The category starts at info level, so the debug lines of tellFailure() stay silent until logging
// rules turn them on.
Q_LOGGING_CATEGORY(lcUno, "kt.platform.office", QtInfoMsg)

using namespace css;

namespace {

// Keeps what stands before the first "(": "getByIndex(int)" gives "getByIndex", and a text without
// a bracket is only trimmed.
QString memberName(const char* member)
{
    const QString text = QString::fromLatin1(member);
    const int open = text.indexOf(QLatin1Char('('));
    return (open < 0 ? text : text.left(open)).trimmed();
}

// What the office said went wrong: for an error raised inside a call, the error itself.
QString reasonOf(const reflection::InvocationTargetException& e)
{
    uno::Exception inner;
    if (e.TargetException >>= inner)
        return UnoValues::text(e.TargetException.getValueTypeName()) + QStringLiteral(": ") + UnoValues::text(inner.Message);
    // Reached when the target holds no UNO exception; the wrapper's own message is used then.
    return UnoValues::text(e.Message);
}

void tellFailure(const char* what, const char* member, const QString& reason)
{
    qCDebug(lcUno).nospace().noquote() << what << " '" << member << "' failed: " << reason;
}

} // namespace

UnoOfficeObject::UnoOfficeObject(uno::Reference<uno::XInterface> object)
    : m_object(std::move(object))
{
}

UnoOfficeObject::~UnoOfficeObject() = default;

// Throws when the local runtime has not been started or the object cannot be wrapped. m_invocation
// stays empty then, so a later call tries again.
uno::Reference<script::XInvocation2> UnoOfficeObject::invocation()
{
    if (!m_invocation.is()) {
        const uno::Reference<lang::XSingleServiceFactory> factory = UnoConnection::instance().invocationFactory();
        if (!factory.is())
            throw uno::RuntimeException(rtl::OUString("LibreOffice's programming interface is not running"));
        const uno::Sequence<uno::Any> wrapped(new uno::Any(m_object), 1);
        // The one way to have an object called by name; the newer factory interface has no such call.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        m_invocation.set(factory->createInstanceWithArguments(wrapped), uno::UNO_QUERY_THROW);
#pragma GCC diagnostic pop
    }
    return m_invocation;
}

uno::Any UnoOfficeObject::read(const char* member, QVariantList& arguments)
{
    const uno::Reference<script::XInvocation2> object = invocation();
    const rtl::OUString name = UnoValues::string(memberName(member));
    if (!std::strchr(member, '('))
        return object->getValue(name);
    // The member's description carries its declared parameter types, which steer the conversion of
    // each argument.
    const script::InvocationInfo info = object->getInfoForName(name, true);
    uno::Sequence<uno::Any> parameters(arguments.size());
    for (int i = 0; i < arguments.size(); ++i) {
        // Arguments beyond the declared ones go by their own type: with two declared types and
        // three arguments, the third is converted as for an Any.
        const uno::Type type = i < info.aParamTypes.getLength() ? info.aParamTypes[i] : cppu::UnoType<uno::Any>::get();
        parameters.getArray()[i] = UnoValues::toAny(arguments.at(i), type);
    }
    uno::Sequence<sal_Int16> outIndex;
    uno::Sequence<uno::Any> outValues;
    const uno::Any result = object->invoke(name, parameters, outIndex, outValues);
    // outIndex[k] names the argument that outValues[k] belongs to: an outIndex of {2} replaces
    // arguments[2] and leaves the others as they were. Positions outside the caller's list are
    // passed over.
    for (sal_Int32 k = 0; k < outIndex.getLength() && k < outValues.getLength(); ++k) {
        const int index = outIndex[k];
        if (index >= 0 && index < arguments.size())
            arguments[index] = UnoValues::toVariant(outValues[k]);
    }
    return result;
}

QVariant UnoOfficeObject::property(const char* name)
{
    try {
        // read() needs a list for out values even when there are none. A name with "(" is invoked
        // here without arguments.
        QVariantList none;
        return UnoValues::toVariant(read(name, none));
    } catch (const reflection::InvocationTargetException& e) {
        tellFailure("Reading", name, reasonOf(e));
        return {};
    } catch (const uno::Exception& e) {
        tellFailure("Reading", name, UnoValues::text(e.Message));
        return {};
    }
}

QVariant UnoOfficeObject::dynamicCall(const char* member, const QVariantList& arguments)
{
    // Out values land in this copy and are dropped, so the caller's list stays as it was.
    QVariantList copy = arguments;
    return callWithOutArguments(member, copy);
}

QVariant UnoOfficeObject::callWithOutArguments(const char* member, QVariantList& arguments)
{
    try {
        // The added "()" steers read() into its calling branch: "store" becomes "store()", where
        // the bare name would be looked up as a property.
        QByteArray call(member);
        if (!call.contains('('))
            call += "()";
        return UnoValues::toVariant(read(call.constData(), arguments));
    } catch (const reflection::InvocationTargetException& e) {
        tellFailure("Calling", member, reasonOf(e));
        return {};
    } catch (const uno::Exception& e) {
        tellFailure("Calling", member, UnoValues::text(e.Message));
        return {};
    }
}

bool UnoOfficeObject::setProperty(const char* name, const QVariant& value)
{
    try {
        const uno::Reference<script::XInvocation2> object = invocation();
        const rtl::OUString property = UnoValues::string(memberName(name));
        // The property's declared type decides the conversion, so a QPoint can become the struct
        // that the property holds.
        const script::InvocationInfo info = object->getInfoForName(property, true);
        object->setValue(property, UnoValues::toAny(value, info.aType));
        return true;
    } catch (const reflection::InvocationTargetException& e) {
        tellFailure("Writing", name, reasonOf(e));
        return false;
    } catch (const uno::Exception& e) {
        tellFailure("Writing", name, UnoValues::text(e.Message));
        return false;
    }
}

std::unique_ptr<Platform::IOfficeObject> UnoOfficeObject::querySubObject(const char* member, const QVariantList& arguments)
{
    try {
        QVariantList copy = arguments;
        const uno::Any value = read(member, copy);
        uno::Reference<uno::XInterface> object;
        // A number, a text or a null reference is no failure of the call: it gives null without a
        // line in the log.
        if (value.getValueTypeClass() == uno::TypeClass_INTERFACE && (value >>= object) && object.is())
            return std::make_unique<UnoOfficeObject>(object);
        return nullptr;
    } catch (const reflection::InvocationTargetException& e) {
        tellFailure("Reaching", member, reasonOf(e));
        return nullptr;
    } catch (const uno::Exception& e) {
        tellFailure("Reaching", member, UnoValues::text(e.Message));
        return nullptr;
    }
}

quintptr UnoOfficeObject::identity() const
{
    // The bridge gives one proxy for each object of the office, whichever way it was reached.
    const uno::Reference<uno::XInterface> normal(m_object, uno::UNO_QUERY);
    // UNO compares objects by the pointer that a query for XInterface gives, so two wrappers of
    // one object answer the same number. An empty reference gives 0.
    return quintptr(normal.get() ? normal.get() : m_object.get());
}
