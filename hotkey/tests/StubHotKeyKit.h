#pragma once
// What the kit test window's tests and their stub kit (libVaVadavSDK.so in a folder of its own)
// agree on. The stub exports the kit's nine functions, records each call with the records it was
// given, and fires the callbacks it was handed from a thread of its own. Its control functions are
// looked up by the tests in the same loaded library.

#include "hotkey/HotKeyKit.h"

extern "C" {
// The calls so far, one line each ("DLLSetHotKeyInfo 3 <record hex>"), into `out`; returns the
// length of the whole text.
using StubKitLogFunc = int (*)(char* out, int capacity);
using StubKitResetFunc = void (*)();
// The record DLLGetDeviceInfo fills in from now on.
using StubKitSetDeviceInfoFunc = void (*)(const HotKeyDeviceInfo* info);
// Calls the hotkey or calibration-point callback handed over last, from a thread of the stub's
// own, and returns once it has returned; false when none was handed over.
using StubKitFireHotKeyFunc = bool (*)(int status, int index);
using StubKitFireCalPointFunc = bool (*)(int status, int x, int y);
}

namespace StubHotKeyKit {
inline constexpr char kFolderName[] = "hotkeykit";
} // namespace StubHotKeyKit
