#pragma once
// The board functions that the device server puts on the wireless pens' buttons and on the
// function shortcuts, by the numbers and names both programs share, and the keys of "Option.ini"
// under which the device server keeps the colour lists of the colour-switch buttons and the
// shortcuts. Every number, name and key here is fixed by the device server: a changed letter
// silently disconnects a pen button.

#include <QMap>
#include <QString>
#include <QStringList>

class QSettings;

namespace TavroCommands {

// Board function names, compared case-sensitively.
inline constexpr char kPen[] = "Pen";
inline constexpr char kHighlighter[] = "Highlighter";
inline constexpr char kTexture[] = "Texture";
inline constexpr char kHandwrite[] = "Handwrite";
inline constexpr char kPixel[] = "Pixel";
inline constexpr char kClearObject[] = "ClearObject";
inline constexpr char kClearPage[] = "ClearPage";
inline constexpr char kPrevious[] = "Previous";
inline constexpr char kNext[] = "Next";
inline constexpr char kUndo[] = "Undo";
inline constexpr char kRedo[] = "Redo";
inline constexpr char kSelect[] = "Select";
inline constexpr char kHand[] = "Hand";
inline constexpr char kScroll[] = "Scroll";
inline constexpr char kDesktop[] = "Desktop";
inline constexpr char kScreenCapture[] = "ScreenCapture";
inline constexpr char kNewSlide[] = "NewSlide";
inline constexpr char kDeletePage[] = "DeletePage";
inline constexpr char kThicker[] = "Thicker";
inline constexpr char kThinning[] = "Thinning";
inline constexpr char kSwitchcolorA[] = "SwitchcolorA";   // lower-case "color" as the device server writes it
inline constexpr char kSwitchcolorB[] = "SwitchcolorB";
inline constexpr char kEnterPlayMode[] = "EnterPlayMode";
inline constexpr char kExitPlayMode[] = "ExitPlayMode";
inline constexpr char kWritingBrush[] = "WritingBrush";

struct Function
{
    int number;
    const char* name;
};

// The board function numbers of the pen buttons (WM_COPYDATA kind 17). 5622 to 5626 are hotkey
// ids, not functions.
inline constexpr Function kPenButtonFunctions[] = {
    {5598, kPen},          {5599, kHighlighter},   {5600, kTexture},      {5601, kHandwrite},
    {5602, kPixel},        {5603, kClearObject},   {5604, kClearPage},    {5605, kPrevious},
    {5606, kNext},         {5607, kUndo},          {5608, kRedo},         {5609, kSelect},
    {5610, kHand},         {5611, kScroll},        {5612, kDesktop},      {5613, kScreenCapture},
    {5614, kNewSlide},     {5615, kDeletePage},    {5616, kThicker},      {5617, kThinning},
    {5618, kSwitchcolorA}, {5619, kSwitchcolorB},  {5620, kEnterPlayMode}, {5621, kExitPlayMode},
    {5627, kWritingBrush},
};

struct FunctionShortcut
{
    const char* name;         // also the key in group "Shortcut"
    const char* defaultKeys;  // QKeySequence text
};

// The function shortcuts, each read from the key of group "Shortcut" that bears its name.
inline constexpr FunctionShortcut kFunctionShortcuts[] = {
    {kPen, "Alt+Ctrl+Shift+P"},         {kSwitchcolorA, "Alt+A"},           {kSwitchcolorB, "Alt+B"},
    {kHighlighter, "Alt+Ctrl+Shift+H"}, {kTexture, "Alt+Ctrl+Shift+T"},     {kHandwrite, "Alt+Ctrl+H"},
    {kPixel, "Alt+Ctrl+Shift+E"},       {kClearObject, "Alt+Ctrl+Shift+O"}, {kClearPage, "Alt+Ctrl+Shift+C"},
    {kPrevious, "Alt+Ctrl+P"},          {kNext, "Alt+Ctrl+N"},              {kUndo, "Alt+Ctrl+Shift+U"},
    {kRedo, "Alt+Ctrl+Shift+R"},        {kSelect, "Alt+Ctrl+Shift+S"},      {kHand, "Alt+H"},
    {kScroll, "Alt+Ctrl+S"},            {kDesktop, "Alt+Ctrl+Shift+D"},     {kScreenCapture, "Alt+Ctrl+C"},
    {kNewSlide, "Alt+Ctrl+Shift+N"},    {kDeletePage, "Alt+Ctrl+D"},        {kThicker, "Alt+Ctrl+B"},
    {kThinning, "Alt+Ctrl+I"},          {kEnterPlayMode, "Alt+Ctrl+L"},     {kExitPlayMode, "Alt+Ctrl+K"},
};

// Option.ini: the group of the shortcuts, and the colour lists of the colour-switch buttons A and
// B, colour names joined with "+".
inline constexpr char kShortcutGroup[] = "Shortcut";
inline constexpr char kColorListAKey[] = "TavroAFunction/PenColor";
inline constexpr char kColorListBKey[] = "TavroBFunction/PenColor";
inline constexpr char kDefaultColorList[] = "#FF0000+#00FF00+#0000FF+#000000";

// Board function number to name, all of kPenButtonFunctions.
QMap<int, QString> commandMap();

// The colour list under key of option: the "+"-separated names that QColor reads, in order. Empty
// and unreadable names are left out (and logged), since the other program may write anything
// there; when none is left, or the key is missing, the default list. Never empty.
QStringList readColorList(const QSettings& option, const char* key);

} // namespace TavroCommands
