// The tables tool, started by the board program: the size picker, then the table windows.

#include "KtTableCreateWidget.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolTable%1.qm", [] {
        auto window = std::make_unique<KtTableCreateWidget>();
        window->show();
        return window;
    });
}
