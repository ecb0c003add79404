// The stopwatch program, started by the board program beside the board.

#include "KtStopWatch.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolStopwatch%1.qm", [] {
        auto window = std::make_unique<KtStopWatch>();
        window->resetGeometry();
        window->show();
        return window;
    });
}
