#pragma once
// The values the pick-a-student settings panel hands on: the start request of one draw, the
// panel's requests to its window, and which of the two programs (the tool program or its stand-alone
// demo) the shared classes are built for.

#include <QMetaType>

// The request of one draw, passed by value from the panel through the window to the result view.
struct S_ChoseSetting
{
    bool isRepeat = false;  // a student may be picked again in later draws
    bool isAuto = true;     // the cards stop by themselves after autoTime
    int autoTime = 5000;    // milliseconds; filled in manual mode too
    int number = 1;         // students per start, 1 to 6
    bool isExcel = false;   // draw over the roster rather than the custom range
    int rangeStart = 1;     // 1 in roster mode
    int rangeEnd = 40;      // the roster's size in roster mode
    bool isPresetMusic = true;
};

// What the panel asks of its window, with an int value.
enum SettingParameter {
    CloseTool = 0,
    StopSelect = 1,
    ChangeNumber = 2,    // value: the number box's index, 0 for one student
    HideToBuoy = 3,
    SetToolVisible = 4,  // value 0 hides, others show; the panel never sends it
};

// The tool program beside the board; the demo that runs alone: no link, no floating button, no
// picture to the board and no screen scaling; the board program's own window: the tool program's
// behaviour without a link, its picture put on the board's page by the board.
enum class PickVariant { Tool, Demo, Board };

Q_DECLARE_METATYPE(S_ChoseSetting)
Q_DECLARE_METATYPE(SettingParameter)
