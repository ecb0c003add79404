#pragma once
// The on-screen touch keyboard of the desktop. The suite's programs show and hide it for a teacher
// typing at the board; every call is quiet: without a keyboard program nothing happens. One
// process-wide keyboard, which tests replace with FakeTouchKeyboard.

namespace Platform {

class ITouchKeyboard
{
public:
    virtual ~ITouchKeyboard() = default;

    // Shows the keyboard when it is hidden and hides it when it is shown; starts the keyboard
    // program first when it does not run.
    virtual void toggle() = 0;
    // Asks a shown keyboard to go away; false when there was none to ask.
    virtual bool close() = 0;
    // True while the keyboard occupies a part of the screen.
    virtual bool isShown() = 0;
    // Shows the keyboard (never hides it), for the classic on-screen keyboard of the desktop.
    virtual void showSystemKeyboard() = 0;
};

// The keyboard of this process: the Linux one unless a test has set another.
ITouchKeyboard& touchKeyboard();
// Replaces the keyboard (not owned); null restores the Linux one.
void setTouchKeyboard(ITouchKeyboard* keyboard);

} // namespace Platform
