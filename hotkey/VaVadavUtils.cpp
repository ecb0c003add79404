/*
 * Builds a new list of mirrored zones in the order of the input, which stays unchanged; an empty
 * input gives an empty list.
 */
#include "hotkey/VaVadavUtils.h"

#include "hotkey/ServerLog.h"

QList<tagHotKeyInfo> VaVadavUtils::reverseHotkeyInfo(const QList<tagHotKeyInfo>& zones, int lampCountX)
{
    // Zone ids 0-49: the mirror of zone i is zone 49 - i.
    constexpr qint32 kMirrorId = 49;
    QList<tagHotKeyInfo> mirrored;
    mirrored.reserve(zones.size());
    for (const tagHotKeyInfo& zone : zones) {
        tagHotKeyInfo mirror;
        mirror.id = kMirrorId - zone.id;
        // The sides swap roles, the old right edge giving the new left: with 100 lamps, left 10
        // and right 15 become left 84 and right 90.
        mirror.left = lampCountX - zone.right - 1;
        mirror.right = lampCountX - zone.left;
        mirror.top = zone.top;
        mirror.bottom = zone.bottom;
        mirror.enabled = true;
        qCDebug(lcServer).nospace() << "HotKey rLeft = " << mirror.left << "\nHotKey rTop = " << mirror.top
                                    << "\nHotKey rRight = " << mirror.right << "\nHotKey rBottom = " << mirror.bottom;
        mirrored.append(mirror);
    }
    return mirrored;
}
