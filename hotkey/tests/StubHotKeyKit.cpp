// The stand-in for the touch-frame maker's hotkey kit (see StubHotKeyKit.h).

#include "StubHotKeyKit.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Stands in for a device library: its exported functions write their calls and arguments into a
// text log, and callbacks can be fired on demand. The DLL functions play the library's part, while
// the StubKit functions let a test read the log, preset the device record, fire a callback or
// start afresh. Both sides share the log, the record and the two callback pointers, all guarded by
// one mutex. That mutex is not recursive, so record must be called before a function takes the
// lock itself, and callbacks run with it released.
std::mutex s_mutex;
std::string s_log;
HotKeyDeviceInfo s_deviceInfo{};
HotKeyStatusCallBack s_hotKeyCallBack = nullptr;
HotKeyCalPointCallBack s_calPointCallBack = nullptr;

void record(const std::string& line)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_log += line + '\n';
}

// Gives two lower-case digits a byte in memory order, so on a little-endian machine a 32-bit 1
// reads 01000000.
std::string hex(const void* bytes, std::size_t size)
{
    std::string out;
    char digits[3];
    for (std::size_t i = 0; i < size; ++i) {
        // The cast keeps bytes from 0x80 up from being sign-extended: as a signed char 0x80 would
        // print as ffffff80 and be cut to ff.
        std::snprintf(digits, sizeof digits, "%02x", static_cast<const unsigned char*>(bytes)[i]);
        out += digits;
    }
    return out;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int DLLGetDeviceInfo(HotKeyDeviceInfo* info)
{
    // Logged before the record is overwritten, so the log shows what the caller passed in.
    record("DLLGetDeviceInfo " + hex(info, sizeof *info));
    std::lock_guard<std::mutex> lock(s_mutex);
    *info = s_deviceInfo;
    return 0;
}

__attribute__((visibility("default"))) int DLLCloseHotKey()
{
    record("DLLCloseHotKey");
    return 0;
}

__attribute__((visibility("default"))) int DLLSetHotKeyInfo(HotKeyZoneInfo* zone, int index)
{
    record("DLLSetHotKeyInfo " + std::to_string(index) + ' ' + hex(zone, sizeof *zone));
    return 0;
}

__attribute__((visibility("default"))) int DLLGetHotKeyInfo(HotKeyZoneInfo* zone, int index)
{
    // The zone is logged but not filled in, so the caller keeps the contents it came with.
    record("DLLGetHotKeyInfo " + std::to_string(index) + ' ' + hex(zone, sizeof *zone));
    return 0;
}

__attribute__((visibility("default"))) int DLLOpenHotKey()
{
    record("DLLOpenHotKey");
    return 0;
}

__attribute__((visibility("default"))) int DLLSetHotKeyCallBack(HotKeyStatusCallBack callBack)
{
    record(std::string("DLLSetHotKeyCallBack ") + (callBack ? "set" : "null"));
    std::lock_guard<std::mutex> lock(s_mutex);
    // A null pointer is stored like any other, after which StubKitFireHotKey returns false.
    s_hotKeyCallBack = callBack;
    return 0;
}

__attribute__((visibility("default"))) int DLLStartHotKeyCal()
{
    record("DLLStartHotKeyCal");
    return 0;
}

__attribute__((visibility("default"))) int DLLSetHotKeyCalPointCallBack(HotKeyCalPointCallBack callBack)
{
    record(std::string("DLLSetHotKeyCalPointCallBack ") + (callBack ? "set" : "null"));
    std::lock_guard<std::mutex> lock(s_mutex);
    s_calPointCallBack = callBack;
    return 0;
}

__attribute__((visibility("default"))) int DLLStopHotKeyCal()
{
    record("DLLStopHotKeyCal");
    return 0;
}

__attribute__((visibility("default"))) int StubKitLog(char* out, int capacity)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (capacity > 0) {
        // One place is kept for the terminator. With "DLLOpenHotKey" and its newline in the log, a
        // capacity of 8 copies "DLLOpen" and still returns 14, which tells the caller how much
        // room it needs.
        const std::size_t copied = std::min<std::size_t>(s_log.size(), std::size_t(capacity - 1));
        std::memcpy(out, s_log.data(), copied);
        out[copied] = '\0';
    }
    return int(s_log.size());
}

__attribute__((visibility("default"))) void StubKitReset()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_log.clear();
    s_deviceInfo = HotKeyDeviceInfo{};
    s_hotKeyCallBack = nullptr;
    s_calPointCallBack = nullptr;
}

__attribute__((visibility("default"))) void StubKitSetDeviceInfo(const HotKeyDeviceInfo* info)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_deviceInfo = *info;
}

__attribute__((visibility("default"))) bool StubKitFireHotKey(int status, int index)
{
    HotKeyStatusCallBack callBack;
    {
        // The pointer is copied under the lock and called without it, so a callback may call back
        // into these functions without a deadlock.
        std::lock_guard<std::mutex> lock(s_mutex);
        callBack = s_hotKeyCallBack;
    }
    if (!callBack)
        return false;
    std::thread kitThread([callBack, status, index] {
        STPOINTC point;
        point.x = 7;
        point.y = 9;
        callBack(EHOTKEYSTATUSC(status), index, point);
    });
    // Waits for the callback to return, so a callback must not block on the thread that fired it.
    kitThread.join();
    return true;
}

__attribute__((visibility("default"))) bool StubKitFireCalPoint(int status, int x, int y)
{
    HotKeyCalPointCallBack callBack;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        callBack = s_calPointCallBack;
    }
    if (!callBack)
        return false;
    std::thread kitThread([callBack, status, x, y] {
        STPOINTC point;
        // Coordinates wrap to 16 bits: 65537 arrives as 1 and -1 as 65535.
        point.x = uint16_t(x);
        point.y = uint16_t(y);
        callBack(EHOTKEYSTATUSC(status), point);
    });
    kitThread.join();
    return true;
}

} // extern "C"
