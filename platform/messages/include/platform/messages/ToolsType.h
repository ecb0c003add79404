#pragma once
// The tool types 0 to 25 and the program names of the tool programs. The board program starts a
// tool program by the name of its type; the tool program registers over the tool link with the type
// of its own program name. Both ends use this one table.

#include <QString>

namespace Platform {

// The numbers travel over the tool link and come from the board's toolbar commands; 22 and 24
// have no tool.
enum class ToolsType : int {
    None = 0,
    Ruler = 1,
    Compass = 2,
    Spotlight = 3,
    Triangle = 4,
    Protractor = 5,
    Curtain = 6,
    Clock = 7,
    Stopwatch = 8,
    Calculator = 9,
    Keyboard = 10,    // the touch keyboard, no program
    Table = 11,
    Function = 12,
    Chart = 13,
    Chemistry = 14,
    Magnifier = 15,
    Browser = 16,
    Subtitle = 17,
    Vote = 18,        // no program
    Camera = 19,      // the board's own camera dialog; the name serves the window look-up only
    Record = 20,
    Pickout = 21,
    ScoreBoard = 23,
    ShortCut = 25,    // the board's application launcher, no program
};

// The program name of tool type `type` ("ToolRuler" for 1), or empty for a type without program
// (0, 10, 18, 22, 24, 25, and every number outside 0 to 25).
QString toolProgramName(int type);

// The type that a tool program of this name registers with; 0 for a name not in the table.
int toolTypeOfProgram(const QString& programName);

} // namespace Platform
