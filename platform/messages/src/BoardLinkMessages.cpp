/*
 * Turns the link's records into byte arrays and back, and wraps them in the messages that carry
 * them. The encoders append field by field, so struct padding and host byte order never reach the
 * wire. The decoders check the length once and then read at fixed offsets, which must stay in step
 * with the encoders' append order. On the receiving side reportRecord first picks out the bytes
 * that belong to the kind, and a decoder then takes the fields from them.
 */
#include "platform/messages/BoardLinkMessages.h"

#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/KEYSTRUCT.h"

#include <QtEndian>

#include <optional>

namespace Platform::BoardLink {
namespace {

// The record size a receiver reads for `kind`; kVariable for the hand-over, nullopt for a kind that
// the link does not know.
constexpr int kVariable = -1;

std::optional<int> recordSize(quint64 kind)
{
    switch (kind) {
    case kKindHandOver: return kVariable;
    case kKindPenStatusRequested:
    case kKindPenStatus: return kPenStatusSize;
    case kKindUsbConnection: return kUsbConnectionSize;
    case kKindHotkeyFunc:
    case kKindIWBConnected:
    case kKindIWB4PtConnected:
    case kKindTavroFunc: return kInt32Size;
    // Size 0 differs from nullopt: reportRecord accepts these kinds and returns an empty record,
    // while an unknown kind makes it fail.
    case kKindConfigChanged:
    case kKindCameraCapture:
    case kKindCameraRecord: return 0;
    case kKindIWBPoint:
    case kKindIWB4PtPoint: return kIWBPointSize;
    case kKindKeypadKey: return kKeypadKeySize;
    case kKindKeypadText: return kKeypadTextSize;
    default: return std::nullopt;
    }
}

void appendUInt16(QByteArray& bytes, quint16 value)
{
    char le[2];
    qToLittleEndian<quint16>(value, le);
    bytes.append(le, 2);
}

void appendInt32(QByteArray& bytes, qint32 value)
{
    char le[4];
    qToLittleEndian<qint32>(value, le);
    bytes.append(le, 4);
}

// Does no bounds check: callers must have made sure that offset + 4 bytes exist. The offset need
// not be aligned in memory.
qint32 int32At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

QString tooShort(const char* what, int size, int needed)
{
    return QStringLiteral("The %1 record has %2 bytes; it needs %3.").arg(QLatin1String(what)).arg(size).arg(needed);
}

} // namespace

QByteArray encodeInt32(qint32 value)
{
    QByteArray bytes;
    appendInt32(bytes, value);
    return bytes;
}

QByteArray encodePenStatus(const STPENSTATUSC& status)
{
    QByteArray bytes;
    bytes.reserve(kPenStatusSize);
    for (qint32 slot : status.status)
        appendInt32(bytes, slot);
    return bytes;
}

QByteArray encodeKeypadKey(const KEYSTRUCT& key)
{
    QByteArray bytes;
    bytes.reserve(kKeypadKeySize);
    appendUInt16(bytes, key.keypadId);
    // The gap is written as a literal zero, so whatever key.reserved holds stays off the wire. It
    // keeps the key at offset 4: 2 + 2 + 4 + 2 + 2 = 12 bytes.
    appendUInt16(bytes, 0);
    appendInt32(bytes, key.key);
    appendUInt16(bytes, key.sendTotal);
    appendUInt16(bytes, key.echoCount);
    return bytes;
}

QByteArray encodeKeypadText(const KEYSTRUCTNorvB& text)
{
    QByteArray bytes;
    bytes.reserve(kKeypadTextSize);
    appendUInt16(bytes, text.keypadId);
    // The explicit length sends all 20 bytes, zeros included, for a record of 2 + 20 = 22. An
    // append without it would stop at the first NUL, or run past the array when the text fills it.
    bytes.append(text.text, int(sizeof text.text));
    return bytes;
}

QByteArray encodeIWBPoint(const IWBPoint& point)
{
    QByteArray bytes;
    bytes.reserve(kIWBPointSize);
    for (qint32 field : {point.state, point.id, point.x, point.y, point.width, point.height, point.reserved})
        appendInt32(bytes, field);
    return bytes;
}

Result<qint32> decodeInt32(const QByteArray& record)
{
    if (record.size() < kInt32Size)
        return Result<qint32>::fail(tooShort("number", record.size(), kInt32Size));
    return Result<qint32>::ok(int32At(record, 0));
}

Result<STPENSTATUSC> decodePenStatus(const QByteArray& record)
{
    if (record.size() < kPenStatusSize)
        return Result<STPENSTATUSC>::fail(tooShort("pen-tray status", record.size(), kPenStatusSize));
    STPENSTATUSC status;
    // Slot i starts at byte 4 * i, so the last one, slot 5, takes bytes 20 to 23 of the 24 checked
    // above.
    for (int i = 0; i < 6; ++i)
        status.status[i] = int32At(record, 4 * i);
    return Result<STPENSTATUSC>::ok(status);
}

Result<IWBPoint> decodeIWBPoint(const QByteArray& record)
{
    if (record.size() < kIWBPointSize)
        return Result<IWBPoint>::fail(tooShort("touch point", record.size(), kIWBPointSize));
    IWBPoint point;
    point.state = int32At(record, 0);
    point.id = int32At(record, 4);
    point.x = int32At(record, 8);
    point.y = int32At(record, 12);
    point.width = int32At(record, 16);
    point.height = int32At(record, 20);
    point.reserved = int32At(record, 24);
    return Result<IWBPoint>::ok(point);
}

CopyDataMessage reportMessage(quint64 kind, const QByteArray& record)
{
    return {kind, kind == kKindIWB4PtConnected ? kIWB4PtConnectedTag : kLinkTag, record};
}

CopyDataMessage handOverMessage(const QString& documentPath)
{
    // Built here rather than with reportMessage, which would tag kind 0 with 12 instead of 10014.
    return {kKindHandOver, kHandOverTag, documentPath.toUtf8()};
}

CopyDataMessage commandMessage(WindowHandle sender, qint32 command)
{
    // wParam holds a window handle here, not a kind, so such a message is read with commandNumber
    // and not with reportRecord.
    return {sender, kLinkTag, encodeInt32(command)};
}

Result<QByteArray> reportRecord(const CopyDataMessage& message)
{
    // Only wParam decides; dwData is not compared with the tag expected for the kind.
    const std::optional<int> size = recordSize(message.wParam);
    if (!size)
        return Result<QByteArray>::fail(
            QStringLiteral("Kind %1 is no message of the board link; it is ignored.").arg(message.wParam));
    // Must come before the size check and the cut below, because kVariable is -1 and no length.
    if (*size == kVariable)
        return Result<QByteArray>::ok(message.data);
    if (message.data.size() < *size)
        return Result<QByteArray>::fail(QStringLiteral("Kind %1 carries %2 bytes, less than its record of %3; "
                                                       "it is ignored.")
                                            .arg(message.wParam).arg(message.data.size()).arg(*size));
    // Surplus bytes are cut off without an error: 30 bytes of kind 8 give the first 28, and 5
    // bytes of kind 7 give none.
    return Result<QByteArray>::ok(message.data.left(*size));
}

Result<qint32> commandNumber(const CopyDataMessage& message)
{
    return decodeInt32(message.data);
}

QString handOverPath(const QByteArray& record)
{
    // Bytes that are not valid UTF-8 do not fail; they turn into replacement characters in the
    // path.
    return QString::fromUtf8(record);
}

} // namespace Platform::BoardLink
