/*
 * Wraps payloads in frames for a byte stream and cuts them out again. A frame is a start marker, a
 * fixed-width length field, the payload and an end marker, and the length counts everything after
 * the start marker. unpackPackets returns the payloads that are complete and leaves an unfinished
 * frame in remainder, which the caller must pass in again with the next bytes of the same stream.
 */
#include "platform/messages/ToolLinkFrame.h"

#include "ToolLinkLog.h"
#include "platform/messages/ToolLinkConstants.h"

#include <cstring>

Q_LOGGING_CATEGORY(lcToolLink, "kt.platform.toollink", QtInfoMsg)

namespace Platform::ToolLink {
namespace {

// The length field of the frame at `frame`: its digits up to the first NUL; 0 when they are no
// plain decimal number.
int lengthField(const char* frame)
{
    const char* field = frame + kStartMarkerSize;
    int length = 0;
    int digits = 0;
    for (; digits < kLengthFieldSize && field[digits] != '\0'; ++digits) {
        // The 0 lies below kMinLength, so unpackPackets drops the frame. A field without any digit
        // ends up the same way.
        if (field[digits] < '0' || field[digits] > '9')
            return 0;
        length = length * 10 + (field[digits] - '0');
    }
    return length;
}

} // namespace

Result<QByteArray> packPacket(const QByteArray& payload)
{
    if (payload.size() > kMaxPayloadBytes) {
        const QString message = QStringLiteral("A tool-link payload of %1 bytes is longer than the %2 a frame holds; "
                                               "it was not sent.")
                                    .arg(payload.size())
                                    .arg(kMaxPayloadBytes);
        qCWarning(lcToolLink).noquote() << message << "It began" << payload.left(40);
        return Result<QByteArray>::fail(message);
    }
    QByteArray length = QByteArray::number(payload.size() + kMinLength);
    // The NULs fill the field to its fixed width, so the payload starts at the same offset in
    // every frame.
    length.append(kLengthFieldSize - length.size(), '\0');

    QByteArray frame;
    frame.reserve(kStartMarkerSize + kLengthFieldSize + payload.size() + kEndMarkerSize);
    frame.append(kStartMarker, kStartMarkerSize);
    frame.append(length);
    frame.append(payload);
    frame.append(kEndMarker, kEndMarkerSize);
    return Result<QByteArray>::ok(frame);
}

QList<QByteArray> unpackPackets(QByteArray& remainder, const QByteArray& received)
{
    const QByteArray data = remainder + received;
    remainder.clear();
    QList<QByteArray> payloads;
    int at = 0;
    while (at < data.size()) {
        const int left = data.size() - at;
        const char* front = data.constData() + at;
        // A frame not yet whole waits for the next read; its start marker is checked once it is.
        const bool markerWhole = left >= kStartMarkerSize;
        // -1 means that the length field has not fully arrived, which must wait, while 0 means
        // that it is malformed, which must not.
        const int length = left >= kStartMarkerSize + kLengthFieldSize ? lengthField(front) : -1;
        if (markerWhole && std::memcmp(front, kStartMarker, kStartMarkerSize) != 0) {
            qCWarning(lcToolLink) << "Dropped" << left << "tool-link bytes that do not begin with a frame.";
            // There is no search for a later marker: the rest of the data is given up. Payloads
            // found before this point are still returned, and the empty remainder lets the next
            // read start afresh.
            break;
        }
        if (length >= 0 && length < kMinLength) {
            qCWarning(lcToolLink) << "Dropped" << left << "tool-link bytes: a frame announces the length" << length
                                  << "below" << kMinLength;
            break;
        }
        const int frameSize = kStartMarkerSize + length;
        // An unknown length has to be tested by itself, because -1 makes frameSize smaller than
        // the marker and left could seem sufficient.
        if (length < 0 || left < frameSize) {
            remainder = data.mid(at);
            break;
        }
        if (std::memcmp(front + frameSize - kEndMarkerSize, kEndMarker, kEndMarkerSize) != 0) {
            qCWarning(lcToolLink) << "Dropped" << left << "tool-link bytes: a frame of" << frameSize
                                  << "bytes has no end marker.";
            break;
        }
        // A length of exactly kMinLength is a valid frame with an empty payload.
        payloads.append(data.mid(at + kStartMarkerSize + kLengthFieldSize, length - kMinLength));
        at += frameSize;
    }
    return payloads;
}

} // namespace Platform::ToolLink
