#pragma once
// The curtain program's pictures, compiled in as ":/images/<name>" (resources/, drawn by
// resources/make_pictures.py); the close picture is the framework's.

namespace CurtainResources {

inline constexpr char kCurtainPng[] = ":/images/Mask.png";
inline constexpr char kRestoreSvg[] = ":/images/Max.svg";
inline constexpr char kEdgeArrowSvg[] = ":/images/resizeLeft.svg";
inline constexpr char kCornerArrowSvg[] = ":/images/resizeRight.svg";

} // namespace CurtainResources
