// The straight ruler, started by the board program over the desktop.

#include "KtRulerWidget.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolRuler%1.qm", [] {
        auto window = std::make_unique<KtRulerWidget>();
        window->resetRuler();
        window->show();
        return window;
    });
}
