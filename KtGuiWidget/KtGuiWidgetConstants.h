#pragma once
// Fixed names that the styled widget library shares with its callers and with the programs it
// starts. Tests use these constants too.

// The in-process drag format of the page thumbnail list: a QDataStream of the dragged row (int32)
// and its thumbnail (QPixmap).
inline constexpr char kPageItemDataFormat[] = "application/x-pageitemdata";

// The floating keyboard button that the file dialog starts from the program folder.
inline constexpr char kKeypadLauncherProgram[] = "KeypadLauncher";
// How long the file dialog waits after opening before it starts the keyboard button, in ms.
inline constexpr int kKeypadLauncherDelayMs = 500;
