/*
 * Converts between Qt's QVariant and UNO's Any in both directions. toVariant() goes by the type
 * the Any holds; toAny() goes by the type the receiver declares, building structs and sequences
 * piece by piece through reflection and leaving the rest to naturalAny() and the type converter.
 * Both directions call themselves for fields and elements, so nested values come across too.
 * Reflection and converter come from UnoConnection, whose runtime must have started before a
 * struct target or a sequence target is built. Failures leave as UNO exceptions for the caller to
 * catch.
 */
#include "UnoValues.h"

#include "UnoConnection.h"
#include "UnoOfficeObject.h"

#include "platform/OfficeObject.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/reflection/XIdlArray.hpp>
#include <com/sun/star/reflection/XIdlField2.hpp>

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariantList>
#include <QVariantMap>

using namespace css;

namespace UnoValues {
namespace {

// Throws when reflection is not available or does not know the type's name, so callers use the
// result without a null check.
uno::Reference<reflection::XIdlClass> classOf(const uno::Type& type)
{
    const uno::Reference<reflection::XIdlReflection> reflection = UnoConnection::instance().reflection();
    const uno::Reference<reflection::XIdlClass> found =
        reflection.is() ? reflection->forName(type.getTypeName()) : uno::Reference<reflection::XIdlClass>();
    if (!found.is())
        throw lang::IllegalArgumentException(rtl::OUString("The office does not describe the type ") + type.getTypeName(),
                                            uno::Reference<uno::XInterface>(), 0);
    return found;
}

// The way back from classOf(): type class and name together make a UNO type.
uno::Type typeOf(const uno::Reference<reflection::XIdlClass>& type)
{
    return uno::Type(type->getTypeClass(), type->getName());
}

// The fields that a struct is built from.
QVariantMap fieldsOf(const QVariant& value)
{
    switch (int(value.type())) {
    case QMetaType::QPoint:
        return {{QStringLiteral("X"), value.toPoint().x()}, {QStringLiteral("Y"), value.toPoint().y()}};
    case QMetaType::QSize:
        return {{QStringLiteral("Width"), value.toSize().width()}, {QStringLiteral("Height"), value.toSize().height()}};
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        return {{QStringLiteral("X"), rect.x()}, {QStringLiteral("Y"), rect.y()},
                {QStringLiteral("Width"), rect.width()}, {QStringLiteral("Height"), rect.height()}};
    }
    default:
        // A value that does not convert to a map gives an empty one, and makeStruct() then leaves
        // the fields at their defaults.
        return value.toMap();
    }
}

// Converts by the value's own type alone. It serves targets of type Any, the items of untyped
// lists, and toAny() as the step before the type converter.
uno::Any naturalAny(const QVariant& value)
{
    // Tested before the switch, whose default would send this custom type as text. A null object,
    // or one that is no UnoOfficeObject, becomes a null interface reference.
    if (value.canConvert<Platform::OfficeObjectArgument>()) {
        const auto* object = dynamic_cast<const UnoOfficeObject*>(value.value<Platform::OfficeObjectArgument>().object);
        return object ? uno::Any(object->object()) : uno::Any(uno::Reference<uno::XInterface>());
    }
    // QVariant::Type has no name for some built-in types, such as Float, so the id is compared as
    // a number with those of QMetaType.
    switch (int(value.type())) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
        return uno::Any(value.toBool());
    case QMetaType::Int:
        return uno::Any(sal_Int32(value.toInt()));
    // 0xFFFFFFFF goes out as -1, the same 32 bits read as signed.
    case QMetaType::UInt:
        // Colours and flags: the bits as they are.
        return uno::Any(sal_Int32(value.toUInt()));
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return uno::Any(sal_Int64(value.toLongLong()));
    case QMetaType::Float:
        return uno::Any(value.toFloat());
    case QMetaType::Double:
        return uno::Any(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QChar:
        return uno::Any(string(value.toString()));
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return uno::Any(uno::Sequence<sal_Int8>(reinterpret_cast<const sal_Int8*>(bytes.constData()), bytes.size()));
    }
    case QMetaType::QColor:
        // The mask drops the alpha byte: an opaque orange 0xFFFF8000 goes out as 0xFF8000, which
        // is 16744448. Unmasked it would be negative.
        return uno::Any(sal_Int32(value.value<QColor>().rgb() & 0xFFFFFF));
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        uno::Sequence<uno::Any> items(list.size());
        for (int i = 0; i < list.size(); ++i)
            items.getArray()[i] = naturalAny(list.at(i));
        return uno::Any(items);
    }
    case QMetaType::QVariantMap: {
        // A map without a declared target becomes a list of PropertyValue, in the key order of
        // QMap. Handle and State keep their defaults.
        const QVariantMap map = value.toMap();
        uno::Sequence<beans::PropertyValue> items(map.size());
        int i = 0;
        for (auto it = map.cbegin(); it != map.cend(); ++it, ++i) {
            items.getArray()[i].Name = string(it.key());
            items.getArray()[i].Value = naturalAny(it.value());
        }
        return uno::Any(items);
    }
    default:
        // Types without a case of their own travel as text, which is empty when QVariant has no
        // text for them.
        return uno::Any(string(value.toString()));
    }
}

// Starts from a default-made struct and sets only the fields that `fields` names. QPoint(3, 4)
// sets X to 3 and Y to 4, each converted to its field's own type. Keys that the struct lacks are
// ignored, and names are case-sensitive: "x" does not set X.
uno::Any makeStruct(const QVariantMap& fields, const uno::Type& target)
{
    const uno::Reference<reflection::XIdlClass> type = classOf(target);
    uno::Any made;
    type->createObject(made);
    const uno::Sequence<uno::Reference<reflection::XIdlField>> members = type->getFields();
    for (const uno::Reference<reflection::XIdlField>& member : members) {
        // XIdlField2 takes the struct as an in-out parameter, so set() changes `made` itself.
        const uno::Reference<reflection::XIdlField2> field(member, uno::UNO_QUERY_THROW);
        const QString name = text(field->getName());
        if (fields.contains(name))
            field->set(made, toAny(fields.value(name), typeOf(field->getType())));
    }
    return made;
}

// Builds a sequence of the declared element type from bytes, a map or a list. An invalid value
// gives a sequence of length 0, not a void.
uno::Any makeSequence(const QVariant& value, const uno::Type& target)
{
    const uno::Reference<reflection::XIdlClass> type = classOf(target);
    const uno::Reference<reflection::XIdlClass> elementClass = type->getComponentType();
    const uno::Type element = typeOf(elementClass);
    QVariantList items;
    // Bytes meant for a byte sequence go over as one block instead of element by element.
    if (value.type() == QVariant::ByteArray && element.getTypeClass() == uno::TypeClass_BYTE) {
        return naturalAny(value);
    } else if (value.type() == QVariant::Map) {
        // A name and value list (PropertyValue, NamedValue): one element for each entry.
        const QVariantMap map = value.toMap();
        // The entry Hidden = true becomes the map {Name: "Hidden", Value: true}, which toAny()
        // turns into the element struct through makeStruct().
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            items.append(QVariantMap{{QStringLiteral("Name"), it.key()}, {QStringLiteral("Value"), it.value()}});
    } else if (value.isValid()) {
        items = value.toList();
    }
    uno::Any made;
    type->createObject(made);
    const uno::Reference<reflection::XIdlArray> array = type->getArray();
    // The sequence just made is empty. It gets its full length before the loop, because set()
    // accepts only indexes that exist.
    array->realloc(made, items.size());
    for (int i = 0; i < items.size(); ++i)
        array->set(made, i, toAny(items.at(i), element));
    return made;
}

} // namespace

QString text(const rtl::OUString& text)
{
    // Both string classes hold UTF-16 units, so they are copied as they are. The explicit length
    // keeps zeros inside the text.
    return QString(reinterpret_cast<const QChar*>(text.getStr()), text.getLength());
}

rtl::OUString string(const QString& text)
{
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()), text.size());
}

QVariant toVariant(const uno::Any& value)
{
    // An untyped pointer to the value inside the Any; each cast below must match the type class of
    // its case.
    const void* data = value.getValue();
    switch (value.getValueTypeClass()) {
    case uno::TypeClass_BOOLEAN:
        return bool(*static_cast<const sal_Bool*>(data));
    case uno::TypeClass_BYTE:
        return int(*static_cast<const sal_Int8*>(data));
    case uno::TypeClass_SHORT:
        return int(*static_cast<const sal_Int16*>(data));
    case uno::TypeClass_UNSIGNED_SHORT:
        return int(*static_cast<const sal_uInt16*>(data));
    // UNO enums are 32 bits wide, so they are read like a long and answer as their number, without
    // their name.
    case uno::TypeClass_LONG:
    case uno::TypeClass_ENUM:
        return int(*static_cast<const sal_Int32*>(data));
    case uno::TypeClass_UNSIGNED_LONG:
        return uint(*static_cast<const sal_uInt32*>(data));
    case uno::TypeClass_HYPER:
        return qlonglong(*static_cast<const sal_Int64*>(data));
    case uno::TypeClass_UNSIGNED_HYPER:
        return qulonglong(*static_cast<const sal_uInt64*>(data));
    case uno::TypeClass_FLOAT:
        return double(*static_cast<const float*>(data));
    case uno::TypeClass_DOUBLE:
        return *static_cast<const double*>(data);
    case uno::TypeClass_CHAR:
        return QString(QChar(*static_cast<const sal_Unicode*>(data)));
    case uno::TypeClass_STRING:
        return text(*static_cast<const rtl::OUString*>(data));
    case uno::TypeClass_TYPE:
        return text(static_cast<const uno::Type*>(data)->getTypeName());
    case uno::TypeClass_SEQUENCE: {
        uno::Sequence<sal_Int8> bytes;
        // Only a sequence of bytes passes this extraction and becomes a QByteArray; other element
        // types go item by item through reflection.
        if (value >>= bytes)
            return QByteArray(reinterpret_cast<const char*>(bytes.getConstArray()), bytes.getLength());
        const uno::Reference<reflection::XIdlArray> array = classOf(value.getValueType())->getArray();
        QVariantList items;
        const sal_Int32 count = array->getLen(value);
        for (sal_Int32 i = 0; i < count; ++i)
            items.append(toVariant(array->get(value, i)));
        return items;
    }
    case uno::TypeClass_STRUCT:
    case uno::TypeClass_EXCEPTION: {
        // A struct with X 3 and Y 4 becomes the map {X: 3, Y: 4}, a form that fieldsOf() accepts
        // again when the value is written back.
        QVariantMap fields;
        const uno::Sequence<uno::Reference<reflection::XIdlField>> members = classOf(value.getValueType())->getFields();
        for (const uno::Reference<reflection::XIdlField>& member : members) {
            const uno::Reference<reflection::XIdlField2> field(member, uno::UNO_QUERY_THROW);
            fields.insert(text(field->getName()), toVariant(field->get(value)));
        }
        return fields;
    }
    // Void gives an invalid QVariant, and so does an interface: objects are reached through
    // querySubObject() instead.
    default:
        return {};
    }
}

uno::Any toAny(const QVariant& value, const uno::Type& target)
{
    switch (target.getTypeClass()) {
    case uno::TypeClass_STRUCT:
        return makeStruct(fieldsOf(value), target);
    case uno::TypeClass_SEQUENCE:
        return makeSequence(value, target);
    // Neither type says what to aim at, so the value's own type decides.
    case uno::TypeClass_ANY:
    case uno::TypeClass_VOID:
        return naturalAny(value);
    default:
        break;
    }
    const uno::Any natural = naturalAny(value);
    // An int for a long target is already right and skips the converter; an int for a short target
    // goes on to convertTo(), which throws when the value does not fit.
    if (natural.getValueType() == target)
        return natural;
    const uno::Reference<script::XTypeConverter> converter = UnoConnection::instance().converter();
    // Without a converter the value goes out in its own type.
    if (!converter.is())
        return natural;
    return converter->convertTo(natural, target);
}

} // namespace UnoValues
