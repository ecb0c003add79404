#pragma once
// The framework's own pictures, compiled into every tool program as ":/images/<name>"
// (resources/, drawn by resources/make_pictures.py).

namespace TSCommonResources {

inline constexpr char kCloseSvg[] = ":/images/close.svg";
inline constexpr char kStrawSvg[] = ":/images/straw.svg";
inline constexpr char kColorMapSvg[] = ":/images/color_map.svg";
inline constexpr char kSliderHandlePng[] = ":/images/horSlider.png";
// The drawing instruments' handles and cursors.
inline constexpr char kCloseToolSvg[] = ":/images/closeTool.svg";
inline constexpr char kRotateToolSvg[] = ":/images/rotateTool.svg";
inline constexpr char kMoveToolSvg[] = ":/images/moveTool.svg";
inline constexpr char kRotateCursorPng[] = ":/images/rotateCursor.png";
inline constexpr char kResizeCursorPng[] = ":/images/resizeCursor.png";

} // namespace TSCommonResources
