#pragma once
// The primary screen as some windows measure it for their own layout, apart from the design
// screen of the scaling rule: the busy window's panel and the recovery prompt's margins take its
// full geometry, the roaming overview its available area (without the task bar). Read anew at
// each call; tests put a fixed screen in place.

#include <QRect>

namespace PrimaryScreen {

// Empty rectangles without any screen.
QRect geometry();
QRect availableGeometry();
// The rectangle of all screens together; the primary screen's geometry while overridden.
QRect virtualGeometry();

// Test hooks: answer with these rectangles until cleared.
void setOverride(const QRect& geometry, const QRect& availableGeometry);
void clearOverride();

} // namespace PrimaryScreen
