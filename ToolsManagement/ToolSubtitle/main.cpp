// The scrolling caption program, started by the board program: a band of moving text across the
// screen under the pointer.

#include "KtSubtitleRoll.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolSubtitle%1.qm", [] {
        auto window = std::make_unique<KtSubtitleRoll>();
        window->moveToScreenTopLeft();
        window->show();
        return window;
    });
}
