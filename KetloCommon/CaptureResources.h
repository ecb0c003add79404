#pragma once
// The pictures of the screen capture and its menu, compiled into this library as ":/images/<name>"
// (resources/capture/).

namespace Vorin::Common::CaptureResources {

inline constexpr char kCornerPng[] = ":/images/%1.png";   // 1 top-left ... 4 bottom-right
inline constexpr char kEdgePng[] = ":/images/5.png";
inline constexpr char kExitPng[] = ":/images/exit.png";
inline constexpr char kMenuButtonStyle[] =
    "QToolButton{border-image:url(:/images/back.png);image:url(:/images/%1.svg);}"
    "QToolButton:pressed{background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #dadbde, stop: 1 #f6f7fa);}";

} // namespace Vorin::Common::CaptureResources
