#pragma once
// The teaching tools by number. The numbers travel over the tool link (a tool program registers
// with its type) and name the tools in the toolbars' commands, so they never change; 22 and 24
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
    Stopwatch = 8,       // toolbar "Timer"
    Calculator = 9,
    TouchKeyboard = 10,
    Table = 11,
    Function = 12,
    Chart = 13,
    Chemistry = 14,      // toolbar "Element"
    Magnifier = 15,
    Browser = 16,
    Subtitle = 17,       // toolbar "Broadcast"
    Vote = 18,           // no program
    Camera = 19,         // the camera device list
    Record = 20,
    Pickout = 21,
    ScoreBoard = 23,
    ApplicationLauncher = 25,
};
