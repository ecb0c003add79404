#pragma once
// The touch-point records as the touch frames' reports carry them, byte for byte: a record whose
// x and y bytes (2 to 5) are all zero ends the touches of its report (isEmptyPointRecord).

#include <QtGlobal>

// The touch frames' logical range along both axes, 0 to 32767.
inline constexpr double kFrameTouchRange = 32767.0;

// A cover record of the coordinate-receiver frame.
struct IWBCoverRecord
{
    uchar bytes[6] = {};
};

// A contact record of the four-point frame: status, id, then x, y, width and height as
// little-endian unsigned 16-bit values.
struct IWB4PtContactRecord
{
    uchar bytes[10] = {};
};
