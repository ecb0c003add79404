// The pick-a-student program, started by the board program beside the board.

#include "KtChosePeople.h"
#include "ToolPickoutProgram.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, kToolPickoutTranslation, [] {
        installToolPickout();
        auto window = std::make_unique<KtChosePeople>();
        window->placeOnCursorScreen();
        window->show();
        return window;
    });
}
