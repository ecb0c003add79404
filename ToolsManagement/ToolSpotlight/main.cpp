// The spotlight program, started by the board program: the desktop black but for a spot.

#include "KtSpotLightWidget.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolSpotlight%1.qm", [] {
        auto window = std::make_unique<KtSpotLightWidget>();
        window->fitToDesktop();
        window->show();
        return window;
    });
}
