// The score board program, started by the board program beside the board.

#include "KtScoreBoard.h"
#include "ToolScoreBoardProgram.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolScoreBoard%1.qm", [] {
        installToolScoreBoard();
        auto window = std::make_unique<KtScoreBoard>();
        window->placeOnCursorScreen();
        window->show();
        return window;
    });
}
