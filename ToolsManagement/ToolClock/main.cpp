// The clock program, started by the board program beside the board.

#include "KtClock.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolClock%1.qm", [] {
        auto window = std::make_unique<KtClock>();
        window->resetClock();
        window->show();
        return window;
    });
}
