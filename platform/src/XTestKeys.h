#pragma once
// Typing keys through the XTest extension, kept apart so that Xlib's macros stay in one file.

#include <functional>

namespace Platform {

// One key event by its X keysym.
struct XTestKeyEvent
{
    unsigned long keysym = 0;
    bool down = true;
};

struct XTestBatch
{
    int sent = 0;
    bool noDisplay = false;          // no display, or one without XTest
    unsigned long missingKeysym = 0; // the first keysym without a key on this keyboard; 0 none
};

// Types the events in order on the display of $DISPLAY, through a connection of this call, with
// one flush; each keysym's keycode comes from the display's keyboard map, read afresh (the layout
// may change while the program runs). When a keysym has no key, or `missing` says so, nothing of
// the batch is sent.
XTestBatch xtestInject(const XTestKeyEvent* events, int count, const std::function<bool(unsigned long)>& missing);

} // namespace Platform
