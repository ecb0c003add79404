#pragma once
// Typing a key through the XTest extension, kept apart so that Xlib's macros stay in one file.

namespace Platform {

namespace XTestKey {
inline constexpr unsigned long Return = 0xFF0D;   // the keysym of Enter
} // namespace XTestKey

// One press and release of the key of `keysym` on the display of $DISPLAY; false without a
// display, without XTest, or when no key of the keyboard gives the keysym.
bool xtestKeyStroke(unsigned long keysym);

} // namespace Platform
