// The compasses, started by the board program over the desktop.

#include "KtCompasses.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolCompass%1.qm", [] {
        auto window = std::make_unique<KtCompasses>();
        window->resetGeometry();
        window->show();
        return window;
    });
}
