#pragma once
// The pictures of the board's instrument windows, as the board program's resources name them.

#include <QFile>
#include <QString>

namespace InstrumentPictures {

inline constexpr char kCloseToolSvg[] = ":/svg/images/svg/toolpalette/image/closeTool.svg";
inline constexpr char kMoveToolSvg[] = ":/svg/images/svg/toolpalette/image/moveTool.svg";
inline constexpr char kRotateToolSvg[] = ":/svg/images/svg/toolpalette/image/rotateTool.svg";
inline constexpr char kHFlipToolSvg[] = ":/svg/images/svg/toolpalette/image/hflipTool.svg";
inline constexpr char kVFlipToolSvg[] = ":/svg/images/svg/toolpalette/image/vflipTool.svg";
inline constexpr char kResetToolSvg[] = ":/svg/images/svg/toolpalette/image/resetTool.svg";
inline constexpr char kSectorSvg[] = ":/svg/images/svg/toolpalette/image/sector.svg";
inline constexpr char kAngleMarkerSvg[] = ":/svg/images/svg/toolpalette/image/angleMarker.svg";
inline constexpr char kResizeToolSvg[] = ":/svg/images/svg/toolpalette/image/resizeTool.svg";
inline constexpr char kResizeRulerSvg[] = ":/svg/images/svg/toolpalette/image/resizeRuler.svg";
inline constexpr char kResizeCursorPng[] = ":/svg/images/svg/toolpalette/image/resizeCursor.png";
inline constexpr char kDrawCompassPng[] = ":/svg/images/svg/toolpalette/image/drawCompass.png";
inline constexpr char kRotateCursorPng[] = ":/svg/images/svg/toolpalette/image/rotateCursor.png";
// Named so in the resources; no picture of that name ships yet, so the cursor is the default one.
inline constexpr char kDrawRulerLinePng[] = ":/images/toolPalette/image/drawRulerLine.png";

// The compasses' pictures as they are named; the board ships them under the second names, which
// stand in while the first are missing.
inline constexpr char kCompassLeftSvg[] = ":/svg/images/svg/toolpalette/compasses/Compass_left.svg";
inline constexpr char kCompassRightSvg[] = ":/svg/images/svg/toolpalette/compasses/Compass_right.svg";
inline constexpr char kCompassHeadSvg[] = ":/svg/images/svg/toolpalette/compasses/Compass_head.svg";
inline constexpr char kCompassLeftShippedSvg[] = ":/svg/images/svg/toolpalette/compasses/Compass_left_new.svg";
inline constexpr char kCompassRightShippedSvg[] = ":/svg/images/svg/toolpalette/compasses/Compass_right_new.svg";
inline constexpr char kCompassHeadShippedSvg[] = ":/svg/images/svg/toolpalette/compasses/Compass_head_new.svg";
inline constexpr char kCompassRotateCursorPng[] = ":/svg/images/svg/toolpalette/compasses/rotateCursor.png";
inline constexpr char kPencilCursorPng[] = ":/cursors/resources/cursors/pencil_red.png";
inline constexpr char kPencilCursorShippedPng[] = ":/svg/images/svg/cursor/pencil_red.png";

// `named` when the resources hold it, else `shipped`.
inline QString existing(const char* named, const char* shipped)
{
    const QString first = QString::fromLatin1(named);
    return QFile::exists(first) ? first : QString::fromLatin1(shipped);
}

} // namespace InstrumentPictures
