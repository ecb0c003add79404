#pragma once
// Puts the library on a screen of the given geometry (and DPI) for the lifetime of the guard: every
// measurement group measures again, and the real probe is back afterwards.

#include "KtGuiWidget/KtMeasuredScreen.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include <QRect>

class ScreenGuard
{
public:
    explicit ScreenGuard(const QRect& screen, int dpi = 96)
    {
        KtScreenProbe::setScreenOverride(screen);
        KtScreenProbe::setDpiOverride(dpi);
        KtMeasuredScreen::forgetAll();
    }
    ~ScreenGuard()
    {
        KtScreenProbe::clearScreenOverride();
        KtScreenProbe::setDpiOverride(0);
        KtMeasuredScreen::forgetAll();
    }
    ScreenGuard(const ScreenGuard&) = delete;
    ScreenGuard& operator=(const ScreenGuard&) = delete;
};
