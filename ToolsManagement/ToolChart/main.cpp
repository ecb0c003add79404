// The chart program, started by the board program: its page from the program folder's
// "Data" in a window beside the board.

#include "ToolChart.h"

int main(int argc, char** argv)
{
    return runWebTool<ToolChart>(argc, argv, "//Lang//ToolChart%1.qm");
}
