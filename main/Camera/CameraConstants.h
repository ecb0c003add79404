#pragma once
// Fixed names and limits of the document camera's classes.

namespace Camera {

// The converter that lists a camera's frame sizes, found on the PATH.
inline constexpr char kConverterProgram[] = "ffmpeg";
// How long the device dialog waits for its answer.
inline constexpr int kResolutionTimeLimitMs = 30000;
// The lines of its answer that list formats start with this tag.
inline constexpr char kVideo4LinuxTag[] = "[video4linux2,v4l2 @";
// The combo boxes' look, unless the program runs right to left.
inline constexpr char kComboStyleSheet[] = ":/qss/images/qss/QCombox.qss";
inline constexpr char kRightToLeftComboName[] = "ArabQComboBox";

} // namespace Camera
