#pragma once
// The board functions that pen buttons trigger, by the names Option.ini stores and the numbers the
// device server sends (kind 17 to the board program and the document-camera program), and the
// fixed hotkey function numbers it sends for pen-tray and special buttons (kind 4). A contract
// between the device server, the board program and the document-camera program: every party uses
// exactly these names and numbers, and the board program maps the numbers back to the names.

#include <QtGlobal>

namespace Platform::BoardLink {

// Board function names, compared case-sensitively and never trimmed.
namespace FunctionName {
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
inline constexpr char kSwitchcolorA[] = "SwitchcolorA";   // lower-case "color": the settings files carry it so
inline constexpr char kSwitchcolorB[] = "SwitchcolorB";
inline constexpr char kEnterPlayMode[] = "EnterPlayMode";
inline constexpr char kExitPlayMode[] = "ExitPlayMode";
inline constexpr char kWritingBrush[] = "WritingBrush";
} // namespace FunctionName

struct BoardFunction
{
    qint32 number;
    const char* name;
};

// One number per name and one name per number. 5622 to 5626 are hotkey numbers (below), so
// WritingBrush, added last, took 5627.
inline constexpr BoardFunction kBoardFunctions[] = {
    {5598, FunctionName::kPen},          {5599, FunctionName::kHighlighter},
    {5600, FunctionName::kTexture},      {5601, FunctionName::kHandwrite},
    {5602, FunctionName::kPixel},        {5603, FunctionName::kClearObject},
    {5604, FunctionName::kClearPage},    {5605, FunctionName::kPrevious},
    {5606, FunctionName::kNext},         {5607, FunctionName::kUndo},
    {5608, FunctionName::kRedo},         {5609, FunctionName::kSelect},
    {5610, FunctionName::kHand},         {5611, FunctionName::kScroll},
    {5612, FunctionName::kDesktop},      {5613, FunctionName::kScreenCapture},
    {5614, FunctionName::kNewSlide},     {5615, FunctionName::kDeletePage},
    {5616, FunctionName::kThicker},      {5617, FunctionName::kThinning},
    {5618, FunctionName::kSwitchcolorA}, {5619, FunctionName::kSwitchcolorB},
    {5620, FunctionName::kEnterPlayMode}, {5621, FunctionName::kExitPlayMode},
    {5627, FunctionName::kWritingBrush},
};
inline constexpr int kBoardFunctionCount = int(sizeof(kBoardFunctions) / sizeof(kBoardFunctions[0]));
static_assert(kBoardFunctionCount == 25, "the board program's inverse table has exactly 25 entries");

// What a name that no board function has looks up to; sent unchanged, the board ignores it.
inline constexpr qint32 kNoBoardFunction = -1;

// Hotkey function numbers (kind 4) of pen-tray and special buttons.
inline constexpr qint32 kHotkeySave = 4105;            // save the current document
inline constexpr qint32 kHotkeyDesktopMode = 4108;     // desktop mode on or off
inline constexpr qint32 kHotkeyRestoreWindow = 4109;   // restore the minimized main window
inline constexpr qint32 kHotkeyLockScreen = 4605;      // the board program locks the session
inline constexpr qint32 kHotkeyEraserDown = 5622;
inline constexpr qint32 kHotkeyEraserUp = 5623;
inline constexpr qint32 kHotkeyLaserDown = 5624;
inline constexpr qint32 kHotkeyLaserUp = 5625;
inline constexpr qint32 kHotkeyABSplitScreen = 5626;   // split-screen drawing

} // namespace Platform::BoardLink
