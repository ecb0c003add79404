#pragma once
// "Option.ini", the settings file that the board program and the device server share: its place
// and the keys that both programs read. Each program keeps the keys that only it reads. Both open
// the file through Platform::openSettingsFile, read afresh at every use since the other program
// writes it while this one runs: a damaged file is not read, named once in the log, and its keys
// answer their defaults.

#include "KetloCommonExport.h"

#include <QString>

#include <memory>

class QSettings;

namespace Vorin::Common::OptionIni {

// The "Sprel Pro" folder of the per-user generic configuration folder; read anew at each call,
// since tests move the folders.
KETLOCOMMON_EXPORT QString folder();
// Makes folder() (the settings and the log are this user's alone, mode 0700); false, logged, when
// it cannot be made. Each program calls it at its start, before it writes there.
KETLOCOMMON_EXPORT bool makeFolder();
// The "Sprel Pro" folder of the per-user state folder, which holds the device server's log.
KETLOCOMMON_EXPORT QString logFolder();
// folder() + "/Option.ini".
KETLOCOMMON_EXPORT QString path();
// The file's settings for reading, never null.
KETLOCOMMON_EXPORT std::unique_ptr<QSettings> open();

// The device server's language, a Windows language id; written by the board's options dialog.
inline constexpr char kServerLanguageKey[] = "LanguageHWR/ServerLan";
inline constexpr char kDefaultServerLanguage[] = "1033";

// The pen-tray slot switches, in tray order (the order of the pen-tray status record); each a
// boolean, a missing key counting as switched on.
inline constexpr char kPenBlackKey[] = "Pentray1/PenBlack";
inline constexpr char kPenRedKey[] = "Pentray1/PenRed";
inline constexpr char kPenGreenKey[] = "Pentray1/PenGreen";
inline constexpr char kPenBlueKey[] = "Pentray1/PenBlue";
inline constexpr char kEraserKey[] = "Pentray1/Eraser";
inline constexpr char kPointerKey[] = "Pentray1/Pointer";
inline constexpr const char* kPentraySlotKeys[] = {kPenBlackKey, kPenRedKey, kPenGreenKey,
                                                   kPenBlueKey,  kEraserKey, kPointerKey};

// The colour lists of the board pens A and B (colour-switch buttons), colour names joined by "+";
// written by the device server's board pen page, read by the board program.
inline constexpr char kBoardPenColorsAKey[] = "TavroAFunction/PenColor";
inline constexpr char kBoardPenColorsBKey[] = "TavroBFunction/PenColor";
inline constexpr char kDefaultBoardPenColors[] = "#FF0000+#00FF00+#0000FF+#000000";

// The board's eleven keyboard shortcuts, in the row order of the device server's shortcut table,
// which alone writes them: each a text that the toolkit reads as a key sequence ("Alt+A", "PgUp"),
// under its name in group "Shortcut". The board program's main window and desktop mode read them
// with these defaults.
inline constexpr char kShortcutGroup[] = "Shortcut";
struct BoardShortcut
{
    const char* name;
    const char* defaultKeys;
};
inline constexpr BoardShortcut kBoardShortcuts[] = {
    {"DevCali", "Alt+A"},     // the touch frame's calibration
    {"Prev", "PgUp"},         // previous page
    {"Next", "PgDown"},       // next page
    {"WhitePage", "Alt+B"},   // new page
    {"BlackPen", "Alt+G"},
    {"RedPen", "Alt+H"},
    {"BluePen", "Alt+E"},
    {"Save", "Alt+C"},
    {"Undo", "Alt+O"},
    {"Eraser", "Alt+F"},
    {"DesktopMode", "Alt+N"},
};
inline constexpr int kBoardShortcutCount = int(sizeof(kBoardShortcuts) / sizeof(kBoardShortcuts[0]));
// "Shortcut/<name>", the shortcut's key in the file.
inline QString shortcutKey(const char* name)
{
    return QLatin1String(kShortcutGroup) + QLatin1Char('/') + QLatin1String(name);
}

} // namespace Vorin::Common::OptionIni
