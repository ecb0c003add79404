// The protractor, started by the board program over the desktop.

#include "KtProtractorWidget.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolProtractor%1.qm", [] {
        auto window = std::make_unique<KtProtractorWidget>();
        window->resetGeometry();
        window->show();
        return window;
    });
}
