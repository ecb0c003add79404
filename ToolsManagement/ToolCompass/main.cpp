// The compasses, started by the board program over the desktop.

#include "KtCompasses.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, kToolCompassTranslation, [] {
        auto window = std::make_unique<KtCompasses>();
        window->resetGeometry();
        window->show();
        return window;
    });
}
