// The tool link's frames as any local program may write them to the board, or the board to a tool,
// whole or in pieces. For any bytes: the splitter keeps less than one whole frame between reads,
// every payload it gives fits a frame again, the payloads it takes from one read are the frames
// at its front, and a stream of good frames gives the same payloads however it is cut.
//
// Input: the first byte sets the piece size (1 + its value), the rest is what the peer writes.

#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkFrame.h"
#include "platform/messages/ToolLinkPayload.h"

#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>

using namespace Platform;

namespace {

constexpr int kFrameOverhead = ToolLink::kStartMarkerSize + ToolLink::kLengthFieldSize + ToolLink::kEndMarkerSize;

// Checks that each payload fits a frame, reads safely, and lies in `bytes` as the frame it was
// taken from (the length field's bytes after its first NUL mean nothing); the bytes they take.
int checkFrames(const QByteArrayList& payloads, const QByteArray& bytes)
{
    int at = 0;
    for (const QByteArray& payload : payloads) {
        if (!ToolLink::packPacket(payload))
            std::abort();
        if (bytes.mid(at, 4) != "TSMT" || bytes.mid(at + 8, payload.size()) != payload
            || bytes.mid(at + 8 + payload.size(), 3) != "END")
            std::abort();
        at += payload.size() + kFrameOverhead;
        const ToolLink::ToolLinkPayload read(payload);
        (void)read.integer(read.command() & 7);
        (void)read.real(read.fieldCount());
    }
    return at;
}

} // namespace

// Every dropped read is logged; the fuzzer drops millions.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("kt.platform.toollink.warning=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int piece = 1 + data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));

    QByteArray remainder;
    const QByteArrayList atOnce = ToolLink::unpackPackets(remainder, bytes);
    const int taken = checkFrames(atOnce, bytes);
    if (remainder.size() >= ToolLink::kMaxFrameBytes || !(remainder.isEmpty() || bytes.endsWith(remainder)))
        std::abort();
    const bool nothingDropped = taken + remainder.size() == bytes.size();

    QByteArray kept;
    QByteArrayList inPieces;
    for (int at = 0; at < bytes.size(); at += piece) {
        const QByteArrayList payloads = ToolLink::unpackPackets(kept, bytes.mid(at, piece));
        for (const QByteArray& payload : payloads) {
            if (!ToolLink::packPacket(payload))
                std::abort();
        }
        inPieces += payloads;
        if (kept.size() >= ToolLink::kMaxFrameBytes)
            std::abort();
    }
    if (nothingDropped && (inPieces != atOnce || kept != remainder))
        std::abort();
    return 0;
}
