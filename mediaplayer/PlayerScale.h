#pragma once
// The media player's scale factor: its sizes are design values for a 1920 x 1080 desktop. The
// desktop is all screens together, read at each call. A desktop at least as wide as 16:9 scales
// by its width, a narrower one by its height; a factor not above 1 leaves design values as they
// are.

#include <QSize>

namespace PlayerScale {

// The plain factor f of a desktop of that size (below 1 on small desktops).
double factorFor(const QSize& desktop);
// f of the desktop now.
double factor();
// s: f when above 1, else 1.
double scale();
// A design length times s, truncated.
int scaled(int designValue);

} // namespace PlayerScale
