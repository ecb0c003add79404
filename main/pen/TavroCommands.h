#pragma once
// The board functions on the wireless pens' buttons and on the function shortcuts, by the numbers
// and names that the board program shares with the device server (platform/messages/BoardFunctions.h),
// and the keys of "Option.ini" under which the device server keeps the shortcuts. Every name and
// key here is fixed by the device server: a changed letter silently disconnects a pen button.

#include "platform/messages/BoardFunctions.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QSettings;

namespace TavroCommands {

namespace Fn = Platform::BoardLink::FunctionName;

struct FunctionShortcut
{
    const char* name;         // also the key in group "Shortcut"
    const char* defaultKeys;  // QKeySequence text
};

// The function shortcuts, each read from the key of group "Shortcut" (Vorin::Common::OptionIni)
// that bears its name.
inline constexpr FunctionShortcut kFunctionShortcuts[] = {
    {Fn::kPen, "Alt+Ctrl+Shift+P"}, {Fn::kSwitchcolorA, "Alt+A"}, {Fn::kSwitchcolorB, "Alt+B"},
    {Fn::kHighlighter, "Alt+Ctrl+Shift+H"}, {Fn::kTexture, "Alt+Ctrl+Shift+T"}, {Fn::kHandwrite, "Alt+Ctrl+H"},
    {Fn::kPixel, "Alt+Ctrl+Shift+E"}, {Fn::kClearObject, "Alt+Ctrl+Shift+O"}, {Fn::kClearPage, "Alt+Ctrl+Shift+C"},
    {Fn::kPrevious, "Alt+Ctrl+P"}, {Fn::kNext, "Alt+Ctrl+N"}, {Fn::kUndo, "Alt+Ctrl+Shift+U"},
    {Fn::kRedo, "Alt+Ctrl+Shift+R"}, {Fn::kSelect, "Alt+Ctrl+Shift+S"}, {Fn::kHand, "Alt+H"},
    {Fn::kScroll, "Alt+Ctrl+S"}, {Fn::kDesktop, "Alt+Ctrl+Shift+D"}, {Fn::kScreenCapture, "Alt+Ctrl+C"},
    {Fn::kNewSlide, "Alt+Ctrl+Shift+N"}, {Fn::kDeletePage, "Alt+Ctrl+D"}, {Fn::kThicker, "Alt+Ctrl+B"},
    {Fn::kThinning, "Alt+Ctrl+I"}, {Fn::kEnterPlayMode, "Alt+Ctrl+L"}, {Fn::kExitPlayMode, "Alt+Ctrl+K"},
};

// The functions a pen button can run in the first desktop mode: the board functions 5598 to 5621,
// every one but the writing brush (5627).
QMap<int, QString> penButtonFunctions();

// Board function number to name, all of Platform::BoardLink::kBoardFunctions.
QMap<int, QString> commandMap();

// The colour list under key of option (Vorin::Common::OptionIni's board pen colours): the
// "+"-separated names that QColor reads, in order. Empty and unreadable names are left out (and
// logged), since the other program may write anything there; when none is left, or the key is
// missing, the default list. Never empty.
QStringList readColorList(const QSettings& option, const char* key);

} // namespace TavroCommands
