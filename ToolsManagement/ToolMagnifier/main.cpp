// The magnifier program, started by the board program: the screen under the pointer frozen full
// screen, with a lens over it.

#include "KtMagnifier.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolMagnifier%1.qm", [] {
        auto window = std::make_unique<KtMagnifier>();
        window->initMagnifier();
        window->setGeometry(window->capturedScreen());
        window->showFullScreen();
        return window;
    });
}
