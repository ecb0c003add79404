#pragma once
// The process-wide values of a tool program, set by its start-up (ToolStartup) and read by its
// window: its own program name, the board program's application name (from the command line, then
// from the board's greeting), the board's data folder named by it, the user's language, the layout
// direction and the tool link's port. GUI thread only.

#include <QString>

namespace ToolProcess {

// The program's own name, which it looks up in the tool-type table ("ToolRuler").
QString programName();
void setProgramName(const QString& name);

// The board program's application name, which names its data folder ("Sprel Pro V2").
QString boardApplicationName();
// Takes `name` when it is a plain folder name (not empty, no "/", "\" or ".."); otherwise keeps the
// name it has and logs why. False when refused.
bool setBoardApplicationName(const QString& name);
bool isPlainName(const QString& name);

// The board program's folders: this program's own folder of the kind (Platform::configLocation(),
// Platform::cacheLocation()) with its last segment, and only that one, replaced by the board's
// application name. Its settings (Advance.ini) lie in the one, the pictures handed over in the other.
QString boardConfigFolder();
QString boardCacheFolder();
QString boardDataFolder(const QString& ownFolder, const QString& boardName);

// The language id of the board's Advance.ini as text ("1033", "1025" ...), which the windows hand
// on (the web pages take it); "1033" before the start-up has read it.
QString language();
void setLanguage(const QString& id);

bool rightToLeft();
void setRightToLeft(bool on);

// The port the link connects to: KT_TOOL_LINK_PORT, else "ToolLink/Port" of the board's Advance.ini,
// else 308 (set by the start-up; 308 before it).
quint16 linkPort();
void setLinkPort(quint16 port);

// Ends the tool program: QCoreApplication::quit(), or the handler a test has set (null restores it).
void quit();
void setQuitHandler(void (*handler)());

} // namespace ToolProcess
