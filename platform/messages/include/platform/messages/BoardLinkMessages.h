#pragma once
// Building and reading the messages of the board link, byte-exact and little-endian. A receiver
// reads no more of a record than its kind defines and ignores a message whose record is shorter.

#include "platform/Result.h"
#include "platform/messages/CopyDataMessage.h"
#include "platform/messages/IWBPoint.h"
#include "platform/messages/STPENSTATUSC.h"
#include "platform/messages/WindowHandle.h"

#include <QString>

namespace Platform::BoardLink {

QByteArray encodeInt32(qint32 value);
QByteArray encodePenStatus(const STPENSTATUSC& status);
QByteArray encodeIWBPoint(const IWBPoint& point);

// Each fails on a record shorter than its layout; bytes after the layout are not read.
Result<qint32> decodeInt32(const QByteArray& record);
Result<STPENSTATUSC> decodePenStatus(const QByteArray& record);
Result<IWBPoint> decodeIWBPoint(const QByteArray& record);

// A report of `kind` to the board program or the document-camera program: dwData 12, except for
// kind 12, which carries 0.
CopyDataMessage reportMessage(quint64 kind, const QByteArray& record = {});
// The document hand-over of a second start: wParam 0, dwData 10014, the path in UTF-8 without a
// terminator (no bytes when there is no path).
CopyDataMessage handOverMessage(const QString& documentPath);
// A command to the device server: wParam = the sender's receiver window, dwData 12, one int32.
CopyDataMessage commandMessage(WindowHandle sender, qint32 command);

// The part of a report that its kind defines: the first bytes up to the kind's record size, the
// whole record for the hand-over (kind 0), nothing for kinds without a record (7, 4603, 4604).
// Fails, and the receiver ignores the message, when the record is shorter than its kind's or the
// link knows no such kind.
Result<QByteArray> reportRecord(const CopyDataMessage& message);
// The command number of a message to the device server; fails on a record shorter than 4 bytes.
Result<qint32> commandNumber(const CopyDataMessage& message);
// The document path of a hand-over record; empty when the record is.
QString handOverPath(const QByteArray& record);

} // namespace Platform::BoardLink
