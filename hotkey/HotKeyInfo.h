#pragma once
// One hotkey zone of the four-point touch frame, and the frame's lamp counts, the units in which
// zones and zone calibration points are given; the status of a zone report and a zone
// calibration point, which the touch-frame kit's callbacks carry too.

#include <QtGlobal>

// The status byte of a zone report, passed on as the frame sends it; the hotkey handling acts on
// press and release. 32 bits, so that any byte the frame sends is a value of it.
enum EHOTKEYSTATUSC : qint32 { HOTKEY_NONE = 0, HOTKEY_PRESS = 1, HOTKEY_MOVE = 2, HOTKEY_RELEASE = 3 };

// A zone calibration point, in lamp units.
struct STPOINTC
{
    quint16 x = 0;
    quint16 y = 0;
};

// Also named HotKeyInfo. The frame's commands carry the rectangle and the enabled flag; the zone
// slot (0-49) travels beside them.
struct tagHotKeyInfo
{
    qint32 id = 0;
    qint32 left = 0;     // lamp units
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    bool enabled = false;
    qint32 keyModifiers = 0;
    qint32 keyCode = 0;
};
using HotKeyInfo = tagHotKeyInfo;

inline bool operator==(const tagHotKeyInfo& a, const tagHotKeyInfo& b)
{
    return a.id == b.id && a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom
        && a.enabled == b.enabled && a.keyModifiers == b.keyModifiers && a.keyCode == b.keyCode;
}

// The numbers of emitter lamps along the frame's x and y axes as the frame last reported them
// when it became ready; x 258 and y 0 until then. GUI thread only.
struct LampCounts
{
    int x = 258;
    int y = 0;
};

inline LampCounts& lampCounts()
{
    static LampCounts s_counts;
    return s_counts;
}
