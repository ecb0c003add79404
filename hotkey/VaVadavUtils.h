#pragma once
// The hotkey zones of the four-point frame's right side, mirrored from those of its left side
// across the frame's vertical axis.

#include "hotkey/HotKeyInfo.h"

#include <QList>

class VaVadavUtils
{
public:
    // For each zone in order: id 49 - id, left N - right - 1, right N - left, top and bottom
    // unchanged, enabled and no key, N being the frame's lamp count along x.
    static QList<tagHotKeyInfo> reverseHotkeyInfo(const QList<tagHotKeyInfo>& zones, int lampCountX = lampCounts().x);
};
