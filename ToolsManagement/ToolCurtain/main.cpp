// The curtain program, started by the board program: a curtain over the screen under the pointer.

#include "KtCurtainWidget.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolCurtain%1.qm", [] {
        auto window = std::make_unique<KtCurtainWidget>();
        window->startPlacement();
        window->show();
        return window;
    });
}
