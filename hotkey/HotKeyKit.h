#pragma once
// The records and function forms of the touch-frame maker's hotkey kit ("VaVadavSDK"), as the kit
// test window calls it: little-endian records laid out byte for byte, C functions looked up by
// name, and two callbacks that the kit calls from a thread of its own.

#include "hotkey/HotKeyInfo.h"

#include <cstdint>

#pragma pack(push, 1)

// Filled with zeros by the caller before each call.
struct HotKeyDeviceInfo
{
    int32_t lampX;
    int32_t lampY;
    int32_t maxPoints;
    char16_t description[32];   // zero-terminated when shorter
    char16_t checkSum[8];       // zero-terminated when shorter
    uint32_t reserved;          // not read
};

struct HotKeyZoneInfo
{
    uint8_t flag;
    uint8_t unused;
    uint16_t leftTopX;
    uint16_t leftTopY;
    uint16_t rightBottomX;
    uint16_t rightBottomY;
};

#pragma pack(pop)

static_assert(sizeof(HotKeyDeviceInfo) == 96, "the kit's device record");
static_assert(sizeof(HotKeyZoneInfo) == 10, "the kit's zone record");
// STPOINTC passed by value fills one 32-bit argument: X in the low half, Y in the high half.
static_assert(sizeof(STPOINTC) == 4, "the kit's point");
static_assert(sizeof(EHOTKEYSTATUSC) == 4, "the kit's status");

extern "C" {
using HotKeyStatusCallBack = void (*)(EHOTKEYSTATUSC status, int index, STPOINTC& point);
using HotKeyCalPointCallBack = void (*)(EHOTKEYSTATUSC status, STPOINTC point);

// The kit's functions; their results are not examined.
using DLLGetDeviceInfoFunc = int (*)(HotKeyDeviceInfo* info);
using DLLCloseHotKeyFunc = int (*)();
using DLLSetHotKeyInfoFunc = int (*)(HotKeyZoneInfo* zone, int index);
using DLLGetHotKeyInfoFunc = int (*)(HotKeyZoneInfo* zone, int index);
using DLLOpenHotKeyFunc = int (*)();
using DLLSetHotKeyCallBackFunc = int (*)(HotKeyStatusCallBack callBack);
using DLLStartHotKeyCalFunc = int (*)();
using DLLSetHotKeyCalPointCallBackFunc = int (*)(HotKeyCalPointCallBack callBack);
using DLLStopHotKeyCalFunc = int (*)();
}

namespace HotKeyKit {
// The kit's name as QLibrary takes it: "libVaVadavSDK.so" in the program folder.
inline constexpr char kLibraryName[] = "VaVadavSDK";
// The window that takes the hotkeys the kit reports.
inline constexpr char kCommandWindowTitle[] = "HotKeyCmd";
// The hotkey zones: fourteen squares of 15 units stacked along Y.
inline constexpr int kZoneCount = 14;
inline constexpr int kZoneSize = 15;
} // namespace HotKeyKit
