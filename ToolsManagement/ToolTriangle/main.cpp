// The triangle ruler, started by the board program over the desktop.

#include "KtTriangleWidget.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolTriangle%1.qm", [] {
        auto window = std::make_unique<KtTriangleWidget>();
        window->resetGeometry();
        window->show();
        return window;
    });
}
