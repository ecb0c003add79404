// The calculator, started by the board program beside the board.

#include "KtCalculator.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolCalculator%1.qm", [] {
        auto window = std::make_unique<KtCalculator>();
        window->centreOnCursorScreen();
        window->show();
        return window;
    });
}
