#pragma once
// The hotkey zones made from the corners that a zone calibration took: the twelve zones down the
// side strip from its top and bottom right corners, and the ten along the bottom strip from its top
// left and right corners. Corners are frame coordinates, zones the file's units (a coordinate
// shifted right by 5). The zones alternate in size, one unit apart, as the frame expects them.

#include "hotkey/HotKeyInfo.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"

#include <QList>

namespace HotkeyZoneCorners {

// `count` zones from top (P1) to bottom (P2), Left 0 and Right P2.x >> 5, ids 0 up.
QList<tagHotKeyInfo> sideZones(const STPOINTC& topRight, const STPOINTC& bottomRight, int count);
// `count` zones from left (P3) to right (P4), Top P3.y >> 5 and Bottom 0, ids all 0.
QList<tagHotKeyInfo> bottomZones(const STPOINTC& topLeft, const STPOINTC& topRight, int count);

} // namespace HotkeyZoneCorners
