/*
 * Keeps one function pointer for the whole process, null at first, and calls it on request.
 */
#include "KtTabTipHook.h"

namespace {

KtTabTipToggle& installedToggle()
{
    static KtTabTipToggle s_toggle = nullptr;
    return s_toggle;
}

} // namespace

void setTabTipToggle(KtTabTipToggle toggle)
{
    installedToggle() = toggle;
}

void toggleTabTip()
{
    if (KtTabTipToggle toggle = installedToggle())
        toggle();
}
