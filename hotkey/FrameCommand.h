#pragma once
// A command of the touch frames (the four-point frame's 0xFD set, the FCT frame's 0xA1 reports)
// as it is handed to SendData: a zeroed 64-byte buffer, the command's bytes at its start, and the
// number of bytes that count (SendData pads the rest of the report with zeros). The 16-bit fields
// of the 0xFD set are little-endian, except the calibration values, which travel high byte first.

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

struct FrameCommand
{
    static constexpr int kReportLength = 64;

    uchar bytes[kReportLength] = {};
    int length = 0;
};

// `bytes` at the start of a zeroed buffer; `length` counts the zeros after them that the command
// still carries (FD 04 is sent as three bytes).
inline FrameCommand buildFrameCommand(std::initializer_list<uchar> bytes, int length)
{
    FrameCommand command;
    std::copy_n(bytes.begin(), std::min(int(bytes.size()), FrameCommand::kReportLength), command.bytes);
    command.length = std::clamp(std::max(length, int(bytes.size())), 0, FrameCommand::kReportLength);
    return command;
}

// The low 16 bits of `value`.
inline void putLittleEndian16(uchar* at, int value)
{
    at[0] = uchar(value & 0xFF);
    at[1] = uchar((value >> 8) & 0xFF);
}

inline int littleEndian16(const uchar* at)
{
    return at[0] | (at[1] << 8);
}

inline void putBigEndian16(uchar* at, int value)
{
    at[0] = uchar((value >> 8) & 0xFF);
    at[1] = uchar(value & 0xFF);
}

inline int bigEndian16(const uchar* at)
{
    return (at[0] << 8) | at[1];
}
