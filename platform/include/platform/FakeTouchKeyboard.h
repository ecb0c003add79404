#pragma once
// Counts the calls made to the touch keyboard and plays back whether it is shown; installs itself
// for its lifetime.

#include "platform/TouchKeyboard.h"

namespace Platform {

class FakeTouchKeyboard : public ITouchKeyboard
{
public:
    FakeTouchKeyboard() { setTouchKeyboard(this); }
    ~FakeTouchKeyboard() override { setTouchKeyboard(nullptr); }

    void toggle() override { ++toggles; shown = !shown; }
    bool close() override
    {
        ++closes;
        const bool wasShown = shown;
        shown = false;
        return wasShown;
    }
    bool isShown() override { ++shownQueries; return shown; }
    void showSystemKeyboard() override { ++systemKeyboardShows; shown = true; }

    int toggles = 0;
    int closes = 0;
    int shownQueries = 0;
    int systemKeyboardShows = 0;
    // What isShown() answers; toggle(), close() and showSystemKeyboard() change it as a keyboard would.
    bool shown = false;
};

} // namespace Platform
