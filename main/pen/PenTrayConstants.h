#pragma once
// The fixed names of the pen trays as the main window reads them: the switches of the tray
// positions in the "Pentray1" group of Option.ini (written by the device server's settings), and
// the key combinations that some trays type, which the main window takes as window shortcuts.

namespace PenTray {

// Each a boolean; a missing key counts as switched on.
inline constexpr char kPenBlackKey[] = "Pentray1/PenBlack";
inline constexpr char kPenRedKey[] = "Pentray1/PenRed";
inline constexpr char kPenGreenKey[] = "Pentray1/PenGreen";
inline constexpr char kPenBlueKey[] = "Pentray1/PenBlue";
inline constexpr char kEraserKey[] = "Pentray1/Eraser";
inline constexpr char kPointerKey[] = "Pentray1/Pointer";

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
