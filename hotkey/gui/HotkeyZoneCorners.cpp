/*
 * Divides each measured strip into a row of touching zones, every zone starting where the one
 * before it ended. Both functions share zoneStep() for the base size and log each zone.
 */
#include "hotkey/gui/HotkeyZoneCorners.h"

#include "hotkey/ServerLog.h"

namespace {

// The step of one zone: the span over the zones in floating point, truncated, then in zone units.
int zoneStep(int from, int to, int count)
{
    // The count must be above zero. From 3200 to 16000 with 12 zones: 1066.67 is cut to 1066, and
    // 1066 / 32 gives a step of 33.
    return int(double(to - from) / count) / 32;
}

void logZone(const tagHotKeyInfo& zone)
{
    qCDebug(lcServer) << "l,t,r,b:" << zone.left << zone.top << zone.right << zone.bottom;
}

} // namespace

namespace HotkeyZoneCorners {

QList<tagHotKeyInfo> sideZones(const STPOINTC& topRight, const STPOINTC& bottomRight, int count)
{
    QList<tagHotKeyInfo> zones;
    const int step = zoneStep(topRight.y, bottomRight.y, count);
    int top = topRight.y >> 5;
    for (int k = 1; k <= count; ++k) {
        tagHotKeyInfo zone;
        zone.id = k - 1;
        zone.top = top;
        // With top 100 and step 33 the zones are 100 to 133, 133 to 165, 165 to 198.
        zone.bottom = top + (k % 2 == 1 ? step : step - 1);
        zone.right = bottomRight.x >> 5;
        zone.enabled = true;
        logZone(zone);
        zones.append(zone);
        top = zone.bottom;
    }
    return zones;
}

QList<tagHotKeyInfo> bottomZones(const STPOINTC& topLeft, const STPOINTC& topRight, int count)
{
    QList<tagHotKeyInfo> zones;
    const int step = zoneStep(topLeft.x, topRight.x, count);
    int left = topLeft.x >> 5;
    for (int k = 1; k <= count; ++k) {
        tagHotKeyInfo zone;
        zone.left = left;
        // Here the even zones are the larger ones: left 100 and step 20 give 100 to 120, then 120
        // to 141.
        zone.right = left + (k % 2 == 1 ? step : step + 1);
        zone.top = topLeft.y >> 5;
        zone.enabled = true;
        logZone(zone);
        zones.append(zone);
        left = zone.right;
    }
    return zones;
}

} // namespace HotkeyZoneCorners
