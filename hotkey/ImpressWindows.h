#pragma once
// LibreOffice Impress, the presentation program that the server drives on Linux: which shown
// windows are its editing windows and which its slide show. The one definition for the slide-show
// control (MsPPTWrapper) and the pen routing.

#include "platform/ProgramWindows.h"

#include <QList>

namespace ImpressWindows {

// The class of Impress's document windows (the second text of their WM_CLASS).
inline constexpr char kWindowClass[] = "libreoffice-impress";

enum class Kind { None, Editing, SlideShow };

// What `window` is among the windows `shown` (those not shown do not count). A window of Impress's class that does not fill
// its screen is an editing window. A window that fills its screen and was made by a program that
// shows a window of Impress's class is the slide show: the show's own window carries the office
// suite's class or, without a window manager, none. A title alone makes no Impress window.
Kind kindOf(const Platform::WindowEntry& window, const QList<Platform::WindowEntry>& shown);

// The shown windows of `kind` in `windows`, uppermost first.
QList<Platform::WindowEntry> windowsOf(Kind kind, const QList<Platform::WindowEntry>& shown);

// The shown top-level windows of every program now, uppermost first, as the window layer lists them.
QList<Platform::WindowEntry> shownWindows();

// What `window` is among the windows shown now.
Kind kindOf(const Platform::WindowEntry& window);

// The kind of the window in front now.
Kind kindInFront();

} // namespace ImpressWindows
