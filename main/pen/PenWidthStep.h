#pragma once
// Thicker and Thinning of the pen buttons and hotkeys, for the main board's record and for a
// desktop mode's alike: which width the current tool has, its steps and its limits. Pens, the
// texture pen and shapes go from 1 to 50 in steps of 5 (the laser pen thins by 10, also down to
// 1); the pixel eraser goes from 5 to 200 in steps of 10. The caller closes its popups, shows the
// limit tip and applies the pen or the eraser to its board.

#include <QString>
#include <QtGlobal>

struct DrawingState;

namespace PenWidthStep {

enum class Target {
    None,          // the current tool has no width here (object eraser, writing brush ...)
    Line,          // a pen kind or the shapes
    PixelEraser,
};

enum class Outcome { NoWidth, Changed, AtLimit };

struct Step
{
    Target target = Target::None;
    Outcome outcome = Outcome::NoWidth;
};

// Steps the width of state's current tool; state is the board set or the desktop set, whose own
// setters are used. viewScale is the main board's zoom, which the main pencil's width follows.
Step step(DrawingState& state, bool thicker, qreal viewScale = 1.0);

// "Thickness to Maximum" or "Thickness to Minimum", translated.
QString limitTip(bool thicker);

} // namespace PenWidthStep
