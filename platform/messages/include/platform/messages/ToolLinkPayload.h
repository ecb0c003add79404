#pragma once
// The text payload of a tool-link frame: fields separated by ";" (no escaping, empty fields
// count), the command number first. Senders convert the text with Latin-1; receivers read the bytes
// up to the first NUL as UTF-8. Every field of the link is plain ASCII, where both agree.
// Integers are plain decimal; reals are written with at most six significant digits and "." as
// the decimal point.

#include "platform/messages/ToolLinkConstants.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

namespace Platform::ToolLink {

// Reading a received payload. A field that is missing reads as empty text and as 0.
class ToolLinkPayload
{
public:
    explicit ToolLinkPayload(const QByteArray& payload);

    // Field 0 as an integer.
    int command() const { return integer(0); }
    int fieldCount() const { return int(m_fields.size()); }
    // Every field in order, empty ones included.
    const QStringList& fields() const { return m_fields; }
    QString text(int index) const { return m_fields.value(index); }
    // 0 for a field that is not a plain decimal integer ("120.5", "1e3", "", "+5").
    int integer(int index) const;
    // 0 for a field that is not a finite number.
    double real(int index) const;

private:
    QStringList m_fields;
};

// The payload of `fields` joined by ";"; a trailing empty field gives the trailing ";".
QByteArray payload(const QStringList& fields);
// A real as the link writes it: general format, six significant digits ("37.5", "120", "0.333333").
QString realText(double value);

// Board program to tool program.
QByteArray greetingPayload();                      // "0;Sprel Pro V2"
QByteArray commandPayload(ToolLinkCommand::ToTool command);  // "<n>;": show, hide, drawn, quit
QByteArray penWidthPayload(int width);             // "3;<width>"
QByteArray penColourPayload(const QColor& colour); // "4;<red>;<green>;<blue>", no alpha

// Tool program to board program.
QByteArray registrationPayload(int toolType);      // "0;<type>"
QByteArray picturePayload(const QString& fileName);
QByteArray newPagePayload();                       // "2;"
QByteArray linePayload(int x1, int y1, int x2, int y2);  // "3;x1;y1;x2;y2;", as the line senders write it
QByteArray anglePayload(int cx, int cy, int radius, double start, double span);
QByteArray arcPayload(int start, int span, int x, int y, int width, int height);

} // namespace Platform::ToolLink
