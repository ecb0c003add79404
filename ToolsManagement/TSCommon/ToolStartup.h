#pragma once
// The start-up that every tool program runs before its window: it accepts only the command line the
// board program gives it (the program path, "TS" and the board's application name), learns its own
// program name and the board's name from it, reads the user's language and the tool link's port
// from the board's Advance.ini, installs the translation and the layout direction, then makes its
// window (whose constructor opens the link) and runs the event loop.

#include <QString>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>

namespace ToolStartup {

// Exit code of a start with a wrong number of arguments (no application object is made; the
// standard error says what is wrong). "--help" and "--version" end with 0.
inline constexpr int kWrongArgumentCount = 1;
// Exit code of a start whose first argument is not "TS".
inline constexpr int kNotStartedByBoard = -1;

inline constexpr char kLanguageKey[] = "Language/SelectLanguage";
inline constexpr char kDefaultLanguage[] = "1033";
inline constexpr char kRightToLeftLanguage[] = "1025";
inline constexpr char kDirectionProperty[] = "_Direction";  // 1 right to left, 0 left to right
inline constexpr char kAdvanceFile[] = "/Advance.ini";

// The program name in a program path: the text after the last "\" or "/", up to its first ".".
QString programNameOf(const QString& programPath);

// What the start-up's translation load gave: whether the file loaded, and its full path. Set
// before `makeWindow` runs, for a program that reports it.
struct TranslationLoad
{
    bool loaded = false;
    QString file;
};
TranslationLoad lastTranslationLoad();

// The language id of the board's Advance.ini ("Language/SelectLanguage"), 1033 without it.
QString boardLanguage();

// Loads the program's translation for the language (`translationName` as for `run`) from the
// program folder and installs it on the application when it loads; otherwise the built-in texts
// stay. The translator must outlive its use.
TranslationLoad installTranslation(QTranslator& translator, const char* translationName, const QString& language);

// Runs a tool program. `translationName` is the program's fixed translation file below its folder,
// "%1" the language id ("//Lang//ToolRuler%1.qm"); `makeWindow` builds, resets and shows the window.
// Returns the exit code.
int run(int argc, char** argv, const char* translationName,
        const std::function<std::unique_ptr<QWidget>()>& makeWindow);

} // namespace ToolStartup
