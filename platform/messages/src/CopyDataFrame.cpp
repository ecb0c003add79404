/*
 * Turns a message into a length-prefixed frame and back, and does the same for the short answer.
 * measure judges the front of a buffer by its header alone, and take follows that verdict before
 * it cuts a record out. Nothing here touches a socket; callers bring the bytes they have read.
 */
#include "CopyDataFrame.h"

#include <QtEndian>

namespace Platform::CopyDataFrame {
namespace {

template <typename T>
void append(QByteArray& bytes, T value)
{
    char le[sizeof(T)];
    qToLittleEndian<T>(value, le);
    bytes.append(le, int(sizeof(T)));
}

template <typename T>
T at(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

QByteArray encode(const CopyDataMessage& message)
{
    QByteArray frame;
    frame.reserve(kHeaderSize + message.data.size());
    append<quint32>(frame, kWmCopyData);
    append<quint64>(frame, message.wParam);
    append<quint64>(frame, message.dwData);
    // The size is not checked here: the caller must keep the record within kMaxCopyDataBytes, or
    // measure rejects the frame at the other end.
    append<quint32>(frame, quint32(message.data.size()));
    frame.append(message.data);
    return frame;
}

FrameSize measure(const QByteArray& buffer)
{
    if (buffer.size() < kHeaderSize)
        return FrameSize::needMore();
    const quint32 number = at<quint32>(buffer, 0);
    const quint32 size = at<quint32>(buffer, 20);
    if (number != kWmCopyData)
        return FrameSize::bad(QStringLiteral("message number %1 is not WM_COPYDATA").arg(number));
    // Compared as unsigned, so an announced 0xFFFFFFFF counts as too large and not as -1.
    if (size > quint32(kMaxCopyDataBytes))
        return FrameSize::bad(QStringLiteral("a record of %1 bytes is larger than %2").arg(size).arg(kMaxCopyDataBytes));
    return FrameSize::known(kHeaderSize + qint64(size));
}

Taken take(QByteArray& buffer)
{
    Taken taken;
    const FrameSize size = measure(buffer);
    if (size.state == FrameSize::Bad) {
        taken.state = Taken::Bad;
        taken.error = size.error;
        return taken;
    }
    if (size.state == FrameSize::NeedMore || buffer.size() < size.bytes)
        return taken;
    taken.state = Taken::Complete;
    taken.message.wParam = at<quint64>(buffer, 4);
    taken.message.dwData = at<quint64>(buffer, 12);
    // The record is copied before the buffer shrinks. A 5-byte record makes size.bytes 29: mid
    // takes 5 bytes from offset 24, then remove drops all 29 and the next frame is at the front.
    taken.message.data = buffer.mid(kHeaderSize, int(size.bytes) - kHeaderSize);
    buffer.remove(0, int(size.bytes));
    return taken;
}

QByteArray encodeAnswer(qint64 result)
{
    QByteArray answer;
    append<quint32>(answer, kWmCopyData);
    append<qint64>(answer, result);
    return answer;
}

Result<qint64> decodeAnswer(const QByteArray& answer)
{
    if (answer.size() < kAnswerSize || at<quint32>(answer, 0) != kWmCopyData)
        return Result<qint64>::fail(QStringLiteral("the answer is no answer to WM_COPYDATA"));
    return Result<qint64>::ok(at<qint64>(answer, 4));
}

} // namespace Platform::CopyDataFrame
