#pragma once
// The fixed names of the pen trays as the main window reads them: the key combinations that some
// trays type, which the main window takes as window shortcuts. The switches of the tray positions
// are the "Pentray1" keys of Option.ini (KetloCommon's OptionIni.h).

namespace PenTray {

// The eraser and the pointer put down or lifted, and the A/B split of the board.
inline constexpr char kEraserDownShortcut[] = "Ctrl+Shift+Alt+K";
inline constexpr char kEraserUpShortcut[] = "Ctrl+Shift+Alt+I";
inline constexpr char kLaserDownShortcut[] = "Ctrl+Shift+Alt+L";
inline constexpr char kLaserUpShortcut[] = "Ctrl+Shift+Alt+J";
inline constexpr char kSplitScreenShortcut[] = "Ctrl+Shift+Alt+M";

// The positions of a tray, in record order: four pens, the eraser and the pointer.
inline constexpr int kSlotCount = 6;

// The slot states of a tray record.
inline constexpr int kNoInformation = 0;
inline constexpr int kPutDown = 1;
inline constexpr int kPickedUp = 2;

} // namespace PenTray
