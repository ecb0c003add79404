#pragma once
// The frames of the tool link, the same on both ends:
//   offset 0      4 bytes  "TSMT"
//   offset 4      4 bytes  L = N + 7 in decimal digits, padded with NUL bytes ("9\0\0\0")
//   offset 8      N bytes  payload
//   offset 8 + N  3 bytes  "END"
// A connection is a byte stream: one read may bring several frames, or a part of one.

#include "platform/Result.h"

#include <QByteArray>
#include <QList>

namespace Platform::ToolLink {

// The frame for one payload. Fails (and logs) for a payload above kMaxPayloadBytes, whose length
// does not fit the field; nothing is sent for it.
Result<QByteArray> packPacket(const QByteArray& payload);

// The payloads of the complete frames in `remainder` + `received`, in order. A frame not yet
// complete stays in `remainder` for the next read (at most kMaxFrameBytes). A wrong start or end
// marker, or a length below kMinLength, ends the pass: the rest is dropped (logged) and the
// remainder is left empty, so the next read starts afresh.
QList<QByteArray> unpackPackets(QByteArray& remainder, const QByteArray& received);

} // namespace Platform::ToolLink
