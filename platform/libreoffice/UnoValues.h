#pragma once
// Values between the callers of the Office object model (QVariant) and LibreOffice (uno::Any).
// Numbers, text and truth values cross as themselves, enum values as their numbers, sequences as
// lists (bytes as QByteArray), structs as maps of their fields; a map or QPoint, QSize, QRect gives
// a struct by field names ("X", "Width" ...), a map a sequence of name and value pairs (the office's
// PropertyValue lists); an object argument gives the office object it stands for. Needs the
// running UnoConnection for the office's type descriptions.

#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Type.hxx>
#include <rtl/ustring.hxx>

#include <QString>
#include <QVariant>

namespace UnoValues {

QString text(const rtl::OUString& text);
rtl::OUString string(const QString& text);

// Objects and nothing give an invalid QVariant: objects are reached with querySubObject.
QVariant toVariant(const css::uno::Any& value);
// The value as the office takes one of type target; throws css::uno::Exception when it cannot be.
css::uno::Any toAny(const QVariant& value, const css::uno::Type& target);

} // namespace UnoValues
