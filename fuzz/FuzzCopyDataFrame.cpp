// The frames of a receiver window's socket as any sender may write them, whole or in pieces. For
// any bytes: the decoder takes the same messages whether the bytes come at once or piece by piece
// (as a connection reads them), stops at the same frame when one is bad, reads no byte past the
// buffer, and each message it takes encodes back to the bytes it was taken from.
//
// Input: the first byte sets the piece size (1 + its value), the rest is what the sender writes.

#include "CopyDataFrame.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

using namespace Platform;

namespace {

struct Decoded
{
    QList<CopyDataMessage> messages;
    bool bad = false;
};

// Takes every complete frame off the buffer; false once a frame is bad.
bool takeAll(QByteArray& buffer, Decoded& decoded)
{
    for (;;) {
        const FrameSize size = CopyDataFrame::measure(buffer);
        const QByteArray before = buffer;
        CopyDataFrame::Taken taken = CopyDataFrame::take(buffer);
        switch (taken.state) {
        case CopyDataFrame::Taken::Incomplete:
            if (buffer != before || size.state == FrameSize::Bad
                || (size.state == FrameSize::Known && before.size() >= size.bytes))
                std::abort();
            return true;
        case CopyDataFrame::Taken::Bad:
            if (size.state != FrameSize::Bad || taken.error.isEmpty() || buffer != before)
                std::abort();
            decoded.bad = true;
            return false;
        case CopyDataFrame::Taken::Complete: {
            const QByteArray frame = CopyDataFrame::encode(taken.message);
            if (size.state != FrameSize::Known || frame.size() != size.bytes || !before.startsWith(frame)
                || buffer != before.mid(frame.size()))
                std::abort();
            decoded.messages.append(taken.message);
            break;
        }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int piece = 1 + data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));

    Decoded atOnce;
    QByteArray whole = bytes;
    takeAll(whole, atOnce);

    Decoded inPieces;
    QByteArray buffer;
    for (int at = 0; at < bytes.size() && !inPieces.bad; at += piece) {
        buffer += bytes.mid(at, piece);
        takeAll(buffer, inPieces);
    }
    if (atOnce.bad != inPieces.bad || !(atOnce.messages == inPieces.messages))
        std::abort();

    // The sender's side reads an answer out of the same kind of bytes.
    const Result<qint64> answer = CopyDataFrame::decodeAnswer(bytes);
    if (answer && !bytes.startsWith(CopyDataFrame::encodeAnswer(answer.value())))
        std::abort();
    return 0;
}
