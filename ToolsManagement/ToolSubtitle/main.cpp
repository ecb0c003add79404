// The scrolling caption program, started by the board program: a band of moving text across the
// screen under the pointer.

#include "KtSubtitleRoll.h"
#include "TSCommonLog.h"
#include "ToolProcess.h"
#include "ToolStartup.h"

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolSubtitle%1.qm", [] {
        // The caption also reports how its translation load went, with the language asked for.
        const ToolStartup::TranslationLoad load = ToolStartup::lastTranslationLoad();
        qCDebug(lcTSCommon) << load.loaded << ToolProcess::language() << load.file;
        auto window = std::make_unique<KtSubtitleRoll>();
        window->moveToScreenTopLeft();
        window->show();
        return window;
    });
}
