// The browser program, started by the board program: a small web window beside the board whose
// captured pictures go to the board's pages.

#include "KtBrowser.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolBrowser%1.qm", [] {
        auto window = std::make_unique<KtBrowser>();
        window->centerOnCursorScreen();
        window->show();
        return window;
    });
}
