// The chemistry program, started by the board program: its page from the program folder's
// "Data" in a window beside the board.

#include "ToolChemistry.h"

int main(int argc, char** argv)
{
    return runWebTool<ToolChemistry>(argc, argv, "//Lang//TS%1.qm");
}
