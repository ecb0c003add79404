#pragma once
// How a message travels over a receiver's socket. The sender writes one frame, a fixed header and
// the record:
//   offset 0  uint32 message number (74, WM_COPYDATA)
//   offset 4  uint64 wParam
//   offset 12 uint64 dwData
//   offset 20 uint32 cbData
//   offset 24 cbData bytes of the record
// and the receiver answers with the message number (uint32) and the int64 result (LRESULT), all
// little-endian.

#include "platform/FrameConnection.h"
#include "platform/Result.h"
#include "platform/messages/CopyDataMessage.h"

namespace Platform::CopyDataFrame {

inline constexpr int kHeaderSize = 24;
inline constexpr int kAnswerSize = 12;
// What a receiver's connections may hold together of frames not yet complete: two of the largest.
inline constexpr qint64 kMaxHeldBytes = 2 * (qint64(kHeaderSize) + kMaxCopyDataBytes);

QByteArray encode(const CopyDataMessage& message);

// The length of the frame at the front of `buffer`, once its header is there. A header that is no
// WM_COPYDATA or announces more than kMaxCopyDataBytes is Bad, without waiting for its record.
FrameSize measure(const QByteArray& buffer);

struct Taken
{
    enum State { Incomplete, Complete, Bad };
    State state = Incomplete;
    CopyDataMessage message;  // when Complete
    QString error;            // when Bad
};
// Takes the first frame off the front of `buffer` once it is complete; Bad as measure says.
Taken take(QByteArray& buffer);

QByteArray encodeAnswer(qint64 result);
// The result carried by an answer of kAnswerSize bytes.
Result<qint64> decodeAnswer(const QByteArray& answer);

} // namespace Platform::CopyDataFrame
