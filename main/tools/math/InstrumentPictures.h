#pragma once
// The pictures of the board's instrument windows, as the board program's resources name them.

namespace InstrumentPictures {

inline constexpr char kCloseToolSvg[] = ":/svg/images/svg/toolpalette/image/closeTool.svg";
inline constexpr char kMoveToolSvg[] = ":/svg/images/svg/toolpalette/image/moveTool.svg";
inline constexpr char kRotateToolSvg[] = ":/svg/images/svg/toolpalette/image/rotateTool.svg";
inline constexpr char kResizeToolSvg[] = ":/svg/images/svg/toolpalette/image/resizeTool.svg";
inline constexpr char kResizeRulerSvg[] = ":/svg/images/svg/toolpalette/image/resizeRuler.svg";
inline constexpr char kResizeCursorPng[] = ":/svg/images/svg/toolpalette/image/resizeCursor.png";
inline constexpr char kDrawCompassPng[] = ":/svg/images/svg/toolpalette/image/drawCompass.png";
inline constexpr char kRotateCursorPng[] = ":/svg/images/svg/toolpalette/image/rotateCursor.png";
// Named so in the resources; no picture of that name ships yet, so the cursor is the default one.
inline constexpr char kDrawRulerLinePng[] = ":/images/toolPalette/image/drawRulerLine.png";

} // namespace InstrumentPictures
