#pragma once
// The pen dongle's collection as the HID tests name it: the enumeration's lower-case path, the
// plug notification's form of the same collection, and another collection of the same identity.

#include <QString>

namespace HidTestPaths {

inline const QString kDonglePath = QStringLiteral(
    "\\\\?\\hid#vid_26e3&pid_af02&col02#7&1f2e3d4c&0&0001#{4d1e55b2-f16f-11cf-88cb-001111000030}");
inline const QString kOtherCollection = QStringLiteral(
    "\\\\?\\hid#vid_26e3&pid_af02&col01#7&1f2e3d4c&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}");
inline const QString kDongleArrival = QStringLiteral(
    "\\\\?\\HID#VID_26E3&PID_AF02&Col02#7&1f2e3d4c&0&0001#{4d1e55b2-f16f-11cf-88cb-001111000030}");
inline const QString kOtherArrival = QStringLiteral(
    "\\\\?\\HID#VID_26E3&PID_AF02&Col01#7&1f2e3d4c&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}");

} // namespace HidTestPaths
