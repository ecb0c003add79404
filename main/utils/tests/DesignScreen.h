#pragma once
// A scope guard for the UI kit's tests: puts the board program on a design screen and a DPI for
// its lifetime and restores both afterwards. The styled widget library's scaled setters (the
// captions' labels) measure the same screen.

#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtMeasuredScreen.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include <QRect>

// Puts the board program on a screen and a DPI for the guard's lifetime.
class DesignScreen
{
public:
    explicit DesignScreen(const QRect& screen, int dpi = 96)
        : m_saved(g_screenRect)
    {
        g_screenRect = screen;
        KtScreenProbe::setDpiOverride(dpi);
        if (!screen.isEmpty())
            KtScreenProbe::setScreenOverride(screen);
        KtMeasuredScreen::forgetAll();
    }
    ~DesignScreen()
    {
        g_screenRect = m_saved;
        KtScreenProbe::setDpiOverride(0);
        KtScreenProbe::clearScreenOverride();
        KtMeasuredScreen::forgetAll();
    }
    DesignScreen(const DesignScreen&) = delete;
    DesignScreen& operator=(const DesignScreen&) = delete;

private:
    QRect m_saved;
};
