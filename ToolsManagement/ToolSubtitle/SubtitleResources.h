#pragma once
// The caption program's pictures, compiled in as ":/images/<name>" (resources/).

namespace SubtitleResources {

inline constexpr char kEmblemSvg[] = ":/images/readIcon.svg";
inline constexpr char kStopSvg[] = ":/images/readstop.svg";
inline constexpr char kStartSvg[] = ":/images/readstart.svg";
inline constexpr char kSettingSvg[] = ":/images/readsetting.svg";
inline constexpr char kHideBorderSvg[] = ":/images/readBorderHide.svg";
inline constexpr char kCloseSvg[] = ":/images/readclose.svg";

} // namespace SubtitleResources
