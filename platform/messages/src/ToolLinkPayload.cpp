/*
 * Reads and writes the text inside a tool-link frame: a command number followed by its fields,
 * with kFieldSeparator between them. The class splits received bytes once and then converts fields
 * on request, giving 0 for a number it cannot read, so a caller cannot tell a bad field from a
 * real 0. The builders for single commands go through commandWith, which puts the number in front.
 */
#include "platform/messages/ToolLinkPayload.h"

#include <QtNumeric>

namespace Platform::ToolLink {
namespace {

QString number(int value)
{
    return QString::number(value);
}

QByteArray commandWith(int command, const QStringList& fields)
{
    return payload(QStringList{number(command)} + fields);
}

} // namespace

ToolLinkPayload::ToolLinkPayload(const QByteArray& payload)
{
    const int end = payload.indexOf('\0');
    // Whatever follows the first NUL is ignored. Empty fields are kept, so later ones do not
    // change their index, and an empty payload still gives one empty field.
    m_fields = QString::fromUtf8(end < 0 ? payload : payload.left(end)).split(QLatin1Char(kFieldSeparator));
}

int ToolLinkPayload::integer(int index) const
{
    const QString field = text(index);
    const int digitsFrom = field.startsWith(QLatin1Char('-')) ? 1 : 0;
    // True for an empty field and for a lone minus sign, neither of which has a digit.
    if (field.size() == digitsFrom)
        return 0;
    for (int i = digitsFrom; i < field.size(); ++i) {
        // toInt alone would also accept forms such as "+5", so each character is checked first.
        if (field[i] < QLatin1Char('0') || field[i] > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    // Digits alone do not make an int: 99999999999 passes the loop but overflows, and gives 0.
    return ok ? value : 0;
}

double ToolLinkPayload::real(int index) const
{
    bool ok = false;
    const double value = text(index).toDouble(&ok);
    return ok && qIsFinite(value) ? value : 0.0;
}

QByteArray payload(const QStringList& fields)
{
    return fields.join(QLatin1Char(kFieldSeparator)).toLatin1();
}

QString realText(double value)
{
    // Six significant digits are kept: 123.456789 becomes 123.457, and 1234567 becomes
    // 1.23457e+06.
    return QString::number(value, 'g', 6);
}

QByteArray greetingPayload()
{
    return commandWith(int(ToolLinkCommand::ToTool::Greeting), {QLatin1String(kBoardApplicationName)});
}

QByteArray commandPayload(ToolLinkCommand::ToTool command)
{
    // The empty field leaves a separator after the command number, so the payload is not the bare
    // number.
    return commandWith(int(command), {QString()});
}

QByteArray penWidthPayload(int width)
{
    return commandWith(int(ToolLinkCommand::ToTool::PenWidth), {number(width)});
}

QByteArray penColourPayload(const QColor& colour)
{
    return commandWith(int(ToolLinkCommand::ToTool::PenColour),
                       {number(colour.red()), number(colour.green()), number(colour.blue())});
}

QByteArray registrationPayload(int toolType)
{
    return commandWith(int(ToolLinkCommand::ToBoard::Register), {number(toolType)});
}

QByteArray picturePayload(const QString& fileName)
{
    return commandWith(int(ToolLinkCommand::ToBoard::InsertPicture), {fileName});
}

QByteArray newPagePayload()
{
    return commandWith(int(ToolLinkCommand::ToBoard::NewPage), {QString()});
}

QByteArray linePayload(int x1, int y1, int x2, int y2)
{
    // The empty last field ends the payload with a separator after y2.
    return commandWith(int(ToolLinkCommand::ToBoard::Line), {number(x1), number(y1), number(x2), number(y2), QString()});
}

QByteArray anglePayload(int cx, int cy, int radius, double start, double span)
{
    // The two angles are sent as realText writes them, whereas arcPayload takes its start and span
    // as whole numbers.
    return commandWith(int(ToolLinkCommand::ToBoard::Angle),
                       {number(cx), number(cy), number(radius), realText(start), realText(span)});
}

QByteArray arcPayload(int start, int span, int x, int y, int width, int height)
{
    return commandWith(int(ToolLinkCommand::ToBoard::Arc),
                       {number(start), number(span), number(x), number(y), number(width), number(height)});
}

} // namespace Platform::ToolLink
