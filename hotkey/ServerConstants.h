#pragma once
// The device server's fixed names: its own name, the board program it starts, its files beside
// the shared settings and in the program folder, the application properties that its windows
// read, and the log lines that technicians look for. Other programs and documents rely on them.

namespace Server {

// The server's program file, the title of its messages and windows.
inline constexpr char kServerName[] = "Sprel Pro Server";
// The board program, in the program folder (the install location of every program of the suite).
inline constexpr char kBoardProgram[] = "Sprel Pro V2.0";

// In Vorin::Common::OptionIni::logFolder(); UTF-8 lines with "\n".
inline constexpr char kLogFile[] = "/logtxt.txt";
// In the program folder; %1 the language id.
inline constexpr char kTranslationFile[] = "/Lang/SprelServer%1.qm";

// Application properties, set at start and by the language change.
inline constexpr char kCurrentLangIdProperty[] = "CurrentLangID";   // the language id in use
inline constexpr char kDirectionProperty[] = "_Direction";          // 0 left to right, 1 right to left
inline constexpr char kRightToLeftLanguageId[] = "1025";
// How long a device's connection balloon stays.
inline constexpr int kConnectionMessageMs = 1500;

// Log lines (MyLog).
inline constexpr char kLogBoardNotStarted[] = "Sprel not started.";
inline constexpr char kLogSendHotkey[] = "Send Hotkey, function id:";
inline constexpr char kLogSendTavroKey[] = "Send Tavro Key, function id:";

} // namespace Server
